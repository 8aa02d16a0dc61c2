/*
 * Keeps settings as text in one SQLite table, a row for each key. Reads and writes reach the
 * database through `Opened`, which opens it on first use. The setters and deletions go through
 * `Together`, which runs them in a transaction and turns a `StorageError` into a logged false.
 * Numbers are stored as text and parsed again when read.
 */
#include "platform/storage/StoredSettings.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"

namespace {

constexpr std::string_view fileName = "settings.db";

std::optional<Database> database;
bool isChanging = false;

Database OpenFile() {
    Database opened(DataFolder::PathOf(fileName));
    opened.Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    return opened;
}

std::string KeepDamagedFile() {
    std::string kept;
    // Counts up to the first free name, so an earlier damaged file is not overwritten: with number
    // 1 taken, the next is kept as number 2.
    for (int number = 1; kept.empty() || DataFolder::Exists(kept); ++number) {
        kept = fmt::format("settings-damaged-{}.db", number);
    }
    // SQLite's side files move along with the database, or the new file would meet the log of the
    // old one.
    for (const std::string ending : {"-wal", "-shm", ""}) {
        const std::string name = std::string(fileName) + ending;
        if (DataFolder::Exists(name)) rename(DataFolder::PathOf(name), DataFolder::PathOf(kept + ending));
    }
    return kept;
}

Database& Opened() {
    if (!database) StoredSettings::Open();
    return *database;
}

std::optional<std::string> Find(std::string_view key) {
    return Opened().Value("SELECT value FROM settings WHERE key = ?", {key});
}

}  // namespace

namespace StoredSettings {

void Open() {
    // Should opening fail below, `database` stays empty and the next use tries again.
    Close();
    try {
        database = OpenFile();
    } catch (const DamagedDatabase& damage) {
        const std::string kept = KeepDamagedFile();
        database = OpenFile();
        Log::Error("The stored settings are damaged and were kept as {}. {}", kept, damage.what());
    }
}

void Close() {
    database.reset();
}

bool Has(std::string_view key) {
    return Opened().Value("SELECT 1 FROM settings WHERE key = ?", {key}).has_value();
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

int GetInt(std::string_view key, int fallback) {
    // Stored text that does not parse as an integer gives the fallback as well.
    return Numbers::ParseInt(GetString(key)).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Numbers::ParseFloat(GetString(key)).value_or(fallback);
}

bool SetString(std::string_view key, std::string_view value) {
    // Alone this is a transaction of its own; inside `Together` it joins the outer one.
    return Together([&] { Opened().Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value}); });
}

bool SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

bool SetFloat(std::string_view key, float value) {
    return SetString(key, Numbers::Shortest(value));
}

bool Delete(std::string_view key) {
    return Together([&] { Opened().Run("DELETE FROM settings WHERE key = ?", {key}); });
}

bool DeleteAll() {
    return Together([] { Opened().Run("DELETE FROM settings"); });
}

bool Together(const std::function<void()>& changes) {
    if (isChanging) {
        changes();  // A failure goes on to the outermost call, which undoes everything.
        return true;
    }
    try {
        // Opened before the flag is set, so a failed opening cannot leave it on.
        Database& settings = Opened();
        isChanging = true;
        // Clears the flag on exceptions too. Left on, it would make later calls run as nested
        // ones, without a transaction.
        const std::unique_ptr<bool, void (*)(bool*)> reset(&isChanging, [](bool* flag) { *flag = false; });
        settings.Transaction(changes);
        return true;
    } catch (const StorageError& error) {
        Log::Error("The settings could not be stored. {}", error.what());
        return false;
    }
}

}  // namespace StoredSettings
