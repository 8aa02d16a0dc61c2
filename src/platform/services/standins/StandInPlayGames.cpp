/*
 * Plays the part of a games service whose saved games are JSON files in the data folder, one
 * folder for each person. Opening, reading and listing need saved games switched on in the
 * configuration and somebody signed in. Opening and reading fetch the file at once but post their
 * answer, while the picker goes through `StandIn::Show` and can lead on to a second screen that
 * deletes. `PutSavedGame` writes the fields that `Describe` and `ReadBytes` read, so their key
 * names must stay the same.
 */
#include "platform/services/standins/StandInPlayGames.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/services/standins/StandIn.h"
#include "platform/storage/DataFolder.h"

namespace {

PlayGames::SavedGame Describe(const std::string& name, const std::string& file) {
    const std::optional<std::string> text = DataFolder::ReadText(file);
    // A name without a file still gives a game, so opening it succeeds; only its description tells
    // that nothing is stored.
    if (!text) return {name, "(null)"};
    const Json stored = Json::Parse(*text);
    return {name, stored["description"].AsString(), TimeSpan::FromSeconds(stored["secondsPlayed"].AsDouble()),
            DateTime::Parse(stored["modified"].AsString()).value_or(DateTime())};
}

// Gives an empty string for a missing file, which the caller cannot tell from a game saved with no
// bytes.
std::string ReadBytes(const std::string& file) {
    const std::optional<std::string> text = DataFolder::ReadText(file);
    return text ? Json::Parse(*text)["bytes"].AsString() : "";
}

}  // namespace

std::unique_ptr<PlayGames> PlayGames::MakeDefault() {
    return std::make_unique<StandInPlayGames>();
}

std::string StandInPlayGames::ServerAuthCode() const {
    return IsAuthenticated() && configuration.requestServerAuthCode ? identity.TokenOf(identity.Person()) : "";
}

void StandInPlayGames::ShowAchievements() {
    StandIn::Show({identity.ServiceName(), "stand-in no achievements"});
}

void StandInPlayGames::OpenSavedGame(const std::string& name, OnOpened onOpened) {
    // Stays empty when there is no access to saved games, which differs from a game that has no
    // file yet.
    std::optional<SavedGame> game;
    if (HasSavedGames()) Log::Guard([&] { game = Describe(name, FileOf(identity.Person(), name)); });
    MainThread::Post(std::bind_front(onOpened, game));
}

void StandInPlayGames::ReadSavedGame(const SavedGame& game, OnRead onRead) {
    std::optional<std::string> bytes;
    // Only the name of `game` matters here; its other fields are not compared with the file.
    if (HasSavedGames()) Log::Guard([&] { bytes = ReadBytes(FileOf(identity.Person(), game.name)); });
    MainThread::Post(std::bind_front(onRead, bytes));
}

void StandInPlayGames::ShowSavedGames(const Picker& picker) {
    if (!HasSavedGames()) return StandIn::Show({identity.ServiceName(), "stand-in not signed in"});
    std::vector<std::string> names = SavedGameNames();
    if (names.empty()) return StandIn::Show({identity.ServiceName(), "stand-in no saved games"});
    // Keeps the first names in sorted order: of five names with `mostEntries` at 3, three remain.
    // Without the minimum, a larger limit would pad the list with empty names.
    names.resize(std::min(names.size(), picker.mostEntries));
    // Copies the names and the picker, since the choice may come after this call has returned. A
    // choice does nothing unless the picker offers deletion.
    const auto onChoice = [=, this](std::optional<size_t> choice) {
        if (choice && picker.offersDelete) OfferToDelete(names.at(*choice));
    };
    StandIn::Show({identity.ServiceName(), picker.title, names, onChoice});
}

void StandInPlayGames::PutSavedGame(const std::string& person, const SavedGame& game, const std::string& bytes) const {
    const Json stored = Json::Object({{"description", game.description},
                                      {"secondsPlayed", game.totalTimePlayed.TotalSeconds()},
                                      {"modified", game.lastModifiedUtc.ToIso8601()},
                                      {"bytes", bytes}});
    DataFolder::Write(FileOf(person, game.name), stored.DumpIndented());
}

std::string StandInPlayGames::FileOf(const std::string& person, const std::string& game) const {
    // The person is a folder level, so two people can each have a game of the same name.
    return identity.PathOf(person + "/" + game + ".json");
}

std::vector<std::string> StandInPlayGames::SavedGameNames() const {
    std::vector<std::string> names;
    std::error_code noFolder;
    const std::filesystem::path folder = DataFolder::PathOf(identity.PathOf(identity.Person()));
    // A person who never had a saved game has no folder; the error code then makes the loop empty
    // instead of throwing. The stem turns "slot.json" into "slot", to which `FileOf` adds the
    // ending again.
    for (const auto& file : std::filesystem::directory_iterator(folder, noFolder)) names.push_back(file.path().stem());
    std::ranges::sort(names);
    return names;
}

void StandInPlayGames::OfferToDelete(const std::string& game) const {
    // The path is fixed when the question is asked, so a later change of person cannot redirect
    // the deletion.
    const auto onChoice = [file = FileOf(identity.Person(), game)](std::optional<size_t> choice) {
        if (choice) DataFolder::Delete(file);
    };
    StandIn::Show({identity.ServiceName(), "stand-in delete saved game", {game}, onChoice});
}
