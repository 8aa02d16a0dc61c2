#pragma once

#include <optional>
#include <string>
#include <vector>

class Database;

/// The players, the ways in which each signs in, and their tickets. Of every secret it stores only a hash.
class Accounts {
public:
    enum class Method { device, google, facebook, username, email };

    /// One way into an account.
    struct Identity {
        Method method;
        /// Unique within the method.
        std::string key;
        /// What the player is shown.
        std::string name;
    };

    explicit Accounts(Database& database);

    /// Gives the new player's id.
    std::string Create();
    std::vector<std::string> Players();

    std::optional<std::string> OwnerOf(const Identity& identity);
    std::optional<std::string> LinkedName(const std::string& player, Method method);
    void Link(const std::string& player, const Identity& identity);
    void Unlink(const std::string& player, Method method);

    void SetPassword(const std::string& player, const std::string& password);
    /// The identity's owner, when the password is theirs. An unknown identity takes as long as a wrong password.
    std::optional<std::string> CheckPassword(const Identity& identity, const std::string& password);

    /// A new ticket; the player's oldest ones lapse.
    std::string IssueTicket(const std::string& player);
    std::optional<std::string> HolderOf(const std::string& ticket);

private:
    Database& database;
};
