/*
 * Maps names to paths below one data folder and hands the work to `Files`. Each access goes
 * through `PathOf`, which refuses names that lead outside. The folder is the one given to `Use`,
 * or else is worked out from the environment at each call, so `Use` has to come before the first
 * access.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

// Empty until `Use` is called, which `Path` takes as a sign to use the default.
fs::path chosen;

fs::path DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over as if unset. "/data" gives "/data/wildmarch"; otherwise a
    // home of "/home/player" gives "/home/player/.local/share/wildmarch".
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "wildmarch";
    const char* home = std::getenv("HOME");
    if (!home) throw StorageError("There is no home folder to keep the game's data in; name one with --data-dir");
    return fs::path(home) / ".local/share/wildmarch";
}

}  // namespace

void DataFolder::Use(const fs::path& folder) {
    // Made absolute now, so that a later change of the working directory does not move the data.
    chosen = fs::absolute(folder);
}

fs::path DataFolder::Path() {
    return chosen.empty() ? DefaultFolder() : chosen;
}

fs::path DataFolder::PathOf(std::string_view name) {
    return Files::Below(Path(), name);
}

bool DataFolder::Exists(std::string_view name) {
    // A file that cannot be looked at counts as there, so that reading it reports why.
    std::error_code error;
    return fs::exists(PathOf(name), error) || error;
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    return Exists(name) ? std::optional(Files::Read(PathOf(name))) : std::nullopt;
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) {
    return Exists(name) ? std::optional(Files::ReadText(PathOf(name))) : std::nullopt;
}

void DataFolder::Write(std::string_view name, std::string_view content) {
    Files::Write(PathOf(name), content);
}

void DataFolder::Append(std::string_view name, std::string_view content) {
    Files::Append(PathOf(name), content);
}

void DataFolder::Delete(std::string_view name) {
    std::error_code error;
    // Takes a folder with all its contents. A missing name is no error, so deleting twice is
    // harmless.
    fs::remove_all(PathOf(name), error);
    if (error) throw StorageError(fmt::format("Cannot delete {}: {}", PathOf(name).string(), error.message()));
}
