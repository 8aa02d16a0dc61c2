#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Values that outlast the run, by key, in the data folder. For the main thread.
///
/// A change is on the disk when its call returns true; one that fails is logged, returns false and leaves the old
/// value. A read that fails throws `StorageError`, so that it is never taken for an absent key.
namespace StoredSettings {

/// Opens the settings of the data folder now in use; the first use does so too. A damaged file is logged and kept
/// aside.
void Open();
void Close();

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

bool SetString(std::string_view key, std::string_view value);
bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool Delete(std::string_view key);
/// Deletes the protected settings too.
bool DeleteAll();

/// Stores all the changes that `changes` makes, or none of them.
bool Together(const std::function<void()>& changes);

}  // namespace StoredSettings
