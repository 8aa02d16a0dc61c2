/*
 * Keeps texts in one table, where player, shelf and key together name an entry. Write replaces or
 * removes an entry, and NextVersion uses Read and Write to keep a counter for each shelf as an
 * entry on the versions shelf.
 */
#include "service/accounts/PlayerStore.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Database.h"
#include "service/accounts/BackendRoute.h"

PlayerStore::PlayerStore(Database& database) : database(database) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS playerData (player TEXT, shelf TEXT, key TEXT, value TEXT,"
        " PRIMARY KEY (player, shelf, key))");
}

std::map<std::string, std::string> PlayerStore::Read(const std::string& player, Shelf shelf) {
    std::map<std::string, std::string> values;
    for (Database::Row& row :
         database.Run("SELECT key, value FROM playerData WHERE player = ? AND shelf = ?", {player, EnumName(shelf)})) {
        values[row[0]] = std::move(row[1]);
    }
    return values;
}

void PlayerStore::Write(const std::string& player, Shelf shelf, const std::string& key,
                        const std::optional<std::string>& value) {
    if (key.empty() || key.size() > longestKey) throw Refusal(BackendErrorCode::invalidParams, "Invalid key");
    const std::string_view shelfName = EnumName(shelf);
    // Deleting first keeps a replaced key out of the count: on a shelf of 64, rewriting a key
    // finds 63 and passes, while a new key finds 64 and is refused.
    database.Run("DELETE FROM playerData WHERE player = ? AND shelf = ? AND key = ?", {player, shelfName, key});
    if (!value) return;
    const auto count =
        database.Value("SELECT count(*) FROM playerData WHERE player = ? AND shelf = ?", {player, shelfName});
    if (Numbers::ParseInt(count.value()) >= keysPerShelf)
        throw Refusal(BackendErrorCode::invalidParams, "Too many keys");
    database.Run("INSERT INTO playerData VALUES (?, ?, ?, ?)", {player, shelfName, key, *value});
}

int PlayerStore::NextVersion(const std::string& player, Shelf shelf) {
    const std::string key(EnumName(shelf));
    // A count that does not parse is taken as 0, so the next version is 1. Reading and writing are
    // separate statements, so two callers at once could get the same number; handlers run one at a
    // time.
    const int version = Numbers::ParseInt(Read(player, Shelf::versions)[key]).value_or(0) + 1;
    Write(player, Shelf::versions, key, std::to_string(version));
    return version;
}
