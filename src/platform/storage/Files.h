#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file or a database that cannot be read or written; the message names it.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole files. Every call throws `StorageError` when it fails; new files are for their owner's eyes only.
namespace Files {

std::string Read(const std::filesystem::path& path);
/// Reads UTF-8 text, without the byte order mark that some editors put first.
std::string ReadText(const std::filesystem::path& path);
/// Replaces the file, making its folders. Whatever happens, it then holds all of the old or all of the new.
void Write(const std::filesystem::path& path, std::string_view content);
void Append(const std::filesystem::path& path, std::string_view content);

/// The path of `name` below `folder`; a name that is empty or leads elsewhere is refused.
std::filesystem::path Below(const std::filesystem::path& folder, std::string_view name);

}  // namespace Files
