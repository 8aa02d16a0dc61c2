#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/services/Replaceable.h"

/// Google Play Games: a sign-in that the account backend accepts, and saved games. Answers come in a later frame.
class PlayGames : public Replaceable<PlayGames> {
public:
    struct Configuration {
        bool savedGames = false;
        std::string oauthScope;
        bool requestServerAuthCode = false;
    };

    struct SavedGame {
        std::string name;
        std::string description;
        TimeSpan totalTimePlayed;
        DateTime lastModifiedUtc;
    };

    struct Picker {
        std::string title;
        size_t mostEntries = 0;
        bool offersDelete = false;
    };

    /// Each is handed nothing when the operation failed.
    using OnOpened = std::function<void(const std::optional<SavedGame>&)>;
    using OnRead = std::function<void(const std::optional<std::string>& bytes)>;

    static std::unique_ptr<PlayGames> MakeDefault();

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void Authenticate(std::function<void(bool success)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string ServerAuthCode() const = 0;
    virtual std::string UserId() const = 0;
    virtual void SignOut() = 0;
    virtual void ShowAchievements() = 0;

    /// Of copies in conflict it keeps the one played longest. A name that was never saved opens as an empty game.
    virtual void OpenSavedGame(const std::string& name, OnOpened onOpened) = 0;
    virtual void ReadSavedGame(const SavedGame& game, OnRead onRead) = 0;
    virtual void ShowSavedGames(const Picker& picker) = 0;
};
