/*
 * Passes whole-text writes and reads on to Files, where `append` chooses between adding to the end
 * of the file and writing it anew.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"

/// Whole UTF-8 text files. Both throw `StorageError`.
namespace HandleTextFile {

inline void WriteToFile(const std::filesystem::path& filePath, std::string_view text, bool append) {
    append ? Files::Append(filePath, text) : Files::Write(filePath, text);
}

inline std::string ReadFileToString(const std::filesystem::path& filePath) {
    return Files::ReadText(filePath);
}

}  // namespace HandleTextFile
