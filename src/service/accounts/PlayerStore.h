#pragma once

#include <map>
#include <optional>
#include <string>

class Database;

/// The texts that the backend keeps for each player, by key.
class PlayerStore {
public:
    enum class Shelf { data, readOnly, objects, versions };

    static constexpr size_t longestKey = 128;
    static constexpr int keysPerShelf = 64;

    explicit PlayerStore(Database& database);

    std::map<std::string, std::string> Read(const std::string& player, Shelf shelf);
    /// Without a value it removes the key. Throws a `Refusal` beyond the limits.
    void Write(const std::string& player, Shelf shelf, const std::string& key, const std::optional<std::string>& value);
    /// Counts one more change of the shelf, and gives the count.
    int NextVersion(const std::string& player, Shelf shelf);

private:
    Database& database;
};
