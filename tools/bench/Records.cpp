#include "app/navigation/UIFunctions.h"
#include "bench/Benchmark.h"
#include "bench/Played.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveStore.h"
#include "platform/assets/AssetFiles.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

constexpr int saves = 40;

/// What saving the record in the main menu costs the frame, the middle of many saves, and the stored text's size.
std::vector<Figure> TimeSaves(Game& game, const std::string& prefix, std::optional<double> limit) {
    // The menu opens once the record is loaded, without the title's sign-in, whose stand-in would ask which account a
    // stored record's is.
    game.Run(1);
    if (game.Sees("English")) game.Tap("English");
    Journeys::AwaitScene(game, "Start");
    game.AwaitData();
    UIFunctions::GoToSceneStatic("Character Select", true);
    Journeys::AwaitScene(game, "Character Select");
    const double saving = Benchmark::MedianMilliseconds(saves, [] { DataStorage::Save(); });
    const double size = static_cast<double>(StoredSettings::GetString(SaveStore::key).size()) / 1024;
    if (size < 1) throw std::runtime_error("Nothing was saved");
    return {{prefix + "_ms", saving, limit}, {prefix + "_record_kb", size}};
}

}  // namespace

/// A record near the end of the campaign, made through the game's own calls: every stage cleared, every item owned.
BENCHMARK(SaveLateGame) {
    Install install;
    MakeLateGame(install);
    Game game(install);
    return TimeSaves(game, "save", 4);
}

/// The late-game record that the tests keep, as a player brought it from an earlier release.
BENCHMARK(SaveStoredRecord) {
    Install install;
    const std::string record = Files::Read(AssetFiles::ProgramFolder() / "test-assets/saves/late-game.json");
    if (!install.Launch([&](Game&) { StoredSettings::SetString(SaveStore::key, record); }, Game::Bare()))
        throw std::runtime_error("The record could not be stored");
    Game game(install);
    return TimeSaves(game, "save_stored", 4);
}
