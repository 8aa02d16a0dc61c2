#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"

/// The folder that keeps the player's data between runs. Names are relative to it and cannot leave it; a call that
/// fails throws `StorageError`.
namespace DataFolder {

/// Chooses the folder, before the stored settings are opened. Without this it is "wildmarch" in the XDG data folder.
void Use(const std::filesystem::path& folder);
std::filesystem::path Path();
std::filesystem::path PathOf(std::string_view name);

bool Exists(std::string_view name);
/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> Read(std::string_view name);
/// The file's UTF-8 text, or nothing when there is no such file.
std::optional<std::string> ReadText(std::string_view name);
/// Replaces the file, all or nothing.
void Write(std::string_view name, std::string_view content);
void Append(std::string_view name, std::string_view content);
/// Removes a file or a folder, if it is there.
void Delete(std::string_view name);

}  // namespace DataFolder
