/*
 * Keeps players, their identities and their tickets in three tables, which the constructor creates
 * when they are absent. Create adds a player, Link ties an identity to one, and OwnerOf leads from
 * the identity back to the player. IssueTicket hands out a random ticket but stores its digest, by
 * which HolderOf finds the player again. A password belongs to the player, so all of a player's
 * identities share it.
 */
#include "service/accounts/Accounts.h"

#include "platform/core/EnumNames.h"
#include "platform/storage/Database.h"
#include "platform/storage/Secrets.h"

namespace {

constexpr size_t playerIdBytes = 8;
constexpr size_t ticketBytes = 32;
constexpr const char* ticketsPerPlayer = "32";

}  // namespace

Accounts::Accounts(Database& database) : database(database) {
    database.Transaction([&] {
        database.Run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, passwordHash TEXT)");
        // The primary key gives an identity a single owner, and the UNIQUE rule gives a player at
        // most one identity per method.
        database.Run(
            "CREATE TABLE IF NOT EXISTS identities (method TEXT, key TEXT, name TEXT, player TEXT,"
            " PRIMARY KEY (method, key), UNIQUE (player, method))");
        database.Run("CREATE TABLE IF NOT EXISTS tickets (digest TEXT PRIMARY KEY, player TEXT)");
    });
}

std::string Accounts::Create() {
    // Eight random bytes make an id of 16 hexadecimal digits.
    const std::string player = Text::ToUpper(Secrets::ToHex(Secrets::RandomBytes(playerIdBytes)));
    database.Run("INSERT INTO players (id) VALUES (?)", {player});
    return player;
}

std::vector<std::string> Accounts::Players() {
    std::vector<std::string> players;
    for (const Database::Row& row : database.Run("SELECT id FROM players")) players.push_back(row[0]);
    return players;
}

std::optional<std::string> Accounts::OwnerOf(const Identity& identity) {
    return database.Value("SELECT player FROM identities WHERE method = ? AND key = ?",
                          {EnumName(identity.method), identity.key});
}

std::optional<std::string> Accounts::LinkedName(const std::string& player, Method method) {
    return database.Value("SELECT name FROM identities WHERE player = ? AND method = ?", {player, EnumName(method)});
}

void Accounts::Link(const std::string& player, const Identity& identity) {
    // A player's second identity of the same method would break the table's UNIQUE rule, so the
    // old one has to be unlinked first.
    database.Run("INSERT INTO identities VALUES (?, ?, ?, ?)",
                 {EnumName(identity.method), identity.key, identity.name, player});
}

void Accounts::Unlink(const std::string& player, Method method) {
    database.Run("DELETE FROM identities WHERE player = ? AND method = ?", {player, EnumName(method)});
}

void Accounts::SetPassword(const std::string& player, const std::string& password) {
    database.Run("UPDATE players SET passwordHash = ? WHERE id = ?", {Secrets::HashPassword(password), player});
}

std::optional<std::string> Accounts::CheckPassword(const Identity& identity, const std::string& password) {
    const std::optional<std::string> player = OwnerOf(identity);
    if (!player) {
        // The hash is dropped and only the time it takes matters: a quicker answer would tell
        // which identities exist.
        Secrets::HashPassword(password);
        return std::nullopt;
    }
    const auto hash = database.Value("SELECT passwordHash FROM players WHERE id = ?", {*player});
    return Secrets::MatchesPassword(hash.value_or(""), password) ? player : std::nullopt;
}

std::string Accounts::IssueTicket(const std::string& player) {
    const std::string ticket = Secrets::ToHex(Secrets::RandomBytes(ticketBytes));
    database.Run("INSERT INTO tickets VALUES (?, ?)", {Secrets::Digest(ticket), player});
    database.Run(
        "DELETE FROM tickets WHERE rowid IN"
        " (SELECT rowid FROM tickets WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {player, ticketsPerPlayer});
    return ticket;
}

std::optional<std::string> Accounts::HolderOf(const std::string& ticket) {
    return database.Value("SELECT player FROM tickets WHERE digest = ?", {Secrets::Digest(ticket)});
}
