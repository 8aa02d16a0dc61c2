#pragma once

#include "platform/services/PlayGames.h"
#include "platform/services/standins/StandInIdentity.h"

/// Stands in for Google Play Games, with saved games in the data folder.
class StandInPlayGames : public PlayGames {
public:
    void Activate(const Configuration& wanted) override { configuration = wanted; }
    void Authenticate(std::function<void(bool)> onAnswer) override { identity.SignIn(std::move(onAnswer)); }
    bool IsAuthenticated() const override { return !identity.Person().empty(); }
    std::string ServerAuthCode() const override;
    std::string UserId() const override { return IsAuthenticated() ? "stand-in " + identity.Person() : ""; }
    void SignOut() override { identity.SignOut(); }
    void ShowAchievements() override;

    void OpenSavedGame(const std::string& name, OnOpened onOpened) override;
    void ReadSavedGame(const SavedGame& game, OnRead onRead) override;
    void ShowSavedGames(const Picker& picker) override;

    /// Leaves a saved game for a person to find, which the game itself never does.
    void PutSavedGame(const std::string& person, const SavedGame& game, const std::string& bytes) const;

    StandInIdentity identity{"Google Play Games"};

private:
    bool HasSavedGames() const { return configuration.savedGames && IsAuthenticated(); }
    std::string FileOf(const std::string& person, const std::string& game) const;
    std::vector<std::string> SavedGameNames() const;
    void OfferToDelete(const std::string& game) const;

    Configuration configuration;
};
