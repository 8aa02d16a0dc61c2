#pragma once

#include <memory>

class SaveDataSecure;

/// The save record's place in the stored settings.
namespace SaveStore {

constexpr const char* key = "save json";
/// Holds a text that could not be read; a second one goes under the same key with " 2", and so on.
constexpr const char* backupKey = "save json backup";

/// The stored record, or null for a new start. A text that is no record is copied to a backup key and the player is
/// told; when even that fails, this throws.
std::shared_ptr<SaveDataSecure> Read();
/// Tells the player when it fails.
void Write(SaveDataSecure& save);
/// Tells the player that progress is not being kept, once until a save is written again.
void ReportUnsaved();

}  // namespace SaveStore
