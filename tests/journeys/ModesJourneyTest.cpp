/*
 * Plays the other modes from the menu to their results: survival waves, a gold run, six stages of
 * several kinds, and an escort that is lost. The won runs take one path: a detail is opened from
 * the main menu, the stage is started, a test player fights until the run is over, and leaving the
 * results leads back to the menu. Each helper starts where the one before it stopped, so their
 * order cannot change. Each test has its own install, but the runs within a test share one save
 * and build on each other's progress.
 */
#include "app/navigation/UIFunctions.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "stages/enemies/TreasureBearController.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

using Journeys::AwaitScene;

constexpr const char* winMenu = "Win Window/Frame/Body/Answers/Main Menu";

/// From the main menu through a chapter of the stage list into a stage's detail.
void OpenDetail(Game& game, const std::string& chapter, const std::string& stageId) {
    // Needs the main menu on screen. The chapter's name serves both as the button's name in the
    // list and as part of the screenshot's name.
    game.Tap("Main Menu/Play");
    game.Tap("Stage Select Window/Chapters/Viewport/Content/" + chapter);
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot("modes/" + chapter + " list");
    game.Tap(Journeys::StageButton(stageId));
    Journeys::AwaitStageDetail(game, stageId);
    game.Run(0.5);
}

/// The detail's start, into the stage.
void Start(Game& game) {
    game.Tap("Stage Detail/Start");
    // A stage may open with a conversation, which is a scene of its own, so either scene ends this
    // wait. The loading check is needed because the scene's name alone does not show that loading
    // is over.
    game.RunUntil("the stage or its opening", [] {
        return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
    });
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
    // After a skipped conversation this waits for the stage itself; without one it is met at once.
    game.RunUntil("the stage", [] { return Scenes::ActiveName() == "Main" && !UIFunctions::IsLoading(); });
}

// Either outcome counts, so a lost run ends a wait as soon as a won one does.
bool RunOver() {
    return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
}

/// The test player fights on until the run ends, and tells whether it was won.
bool FightToTheEnd(Game& game, double limit = 600) {
    // The player is local, so its control of the hero ends with this fight and the next stage gets
    // a fresh one.
    TestPlayer player(game);
    player.UseSlot(2);
    player.reach = 480;
    player.freeCaptives = true;
    player.PlayUntil("the end of the run", RunOver, limit);
    game.Run(1);
    return GameController::instance->IsWinShowing();
}

/// Back to the main menu once the results have counted up.
void LeaveResults(Game& game) {
    // The button can be tapped only when the results are ready. After ShowResults this wait passes
    // at once, so the two can be called one after the other.
    game.RunUntil("the results", [&] { return game.CanTap(winMenu); }, 30);
    game.Tap(winMenu);
    AwaitScene(game, "Character Select");
}

/// The results of a won run, once they have counted up.
void ShowResults(Game& game, const std::string& screenshot) {
    game.RunUntil("the results", [&] { return game.CanTap(winMenu); }, 30);
    game.ExpectTidyText();
    game.Screenshot(screenshot);
}

// Read from the save and not from the running stage, so it still holds the earlier count when a
// new run begins.
int WavesPassed() {
    return DataStorage::currentData->survivalWavePassed.ValueOr("LST");
}

// Looked up again at each use, and null while no such bear is on the field.
Ref<TreasureBearController> TreasureBear() {
    for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy)) {
        if (const Ref<TreasureBearController> bear = unit->GetComponent<TreasureBearController>()) return bear;
    }
    return nullptr;
}

}  // namespace

// Three runs in one save: survival for the first time, survival again with nothing to earn, then
// the gold run.
TEST(ModesJourney, TheSurvivalWavesPayOnceADayAndTheTreasureBearRunsUntilTheClockWins) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        OpenDetail(game, "Survival", "LST-1");
        EXPECT_TRUE(game.Sees("No rewards today yet: clear a round first."));
        game.ExpectTidyText();
        game.Screenshot("modes/survival detail");
        Start(game);
        game.RunUntil("the countdown", [&] { return game.Sees("Next wave in 5"); }, 5);
        game.Screenshot("modes/survival countdown");

        {
            // The player lives only in this block. Once it is gone nobody fights for the hero,
            // which is what lets the third wave bring her down.
            TestPlayer player(game);
            player.UseSlot(2);
            player.reach = 480;
            bool waveSeen = false;
            player.PlayUntil("two waves", [&] {
                // Both texts must show in the same step, and the flag keeps the check and the
                // picture to the first time they do.
                if (!waveSeen && game.Sees("WAVE 1") && game.Sees("Enemy Eliminated: ")) {
                    waveSeen = true;
                    game.ExpectTidyText();
                    game.Screenshot("modes/survival wave");
                }
                // If she falls early the wait ends here and the count below fails, without running
                // to the limit.
                return WavesPassed() >= 2 || RunOver();
            }, 300);
            EXPECT_TRUE(waveSeen);
        }
        ASSERT_EQ(WavesPassed(), 2);
        // She puts her weapon down and lets the third wave have her: the run ends as a win all the same.
        game.RunUntil("her fall", [] { return RunOver(); }, 300);
        game.Run(1);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_FALSE(GameController::instance->IsGameOverShowing());
        ShowResults(game, "modes/survival results");
        // The wave she fell in does not count: two were passed, so the results name the second.
        EXPECT_TRUE(game.Sees("Wave 2 Completed"));
        LeaveResults(game);

        OpenDetail(game, "Survival", "LST-1");
        EXPECT_TRUE(game.Sees("WAVE 2"));
        EXPECT_TRUE(game.Sees("Today's rewards"));
        EXPECT_TRUE(game.Sees("300")) << "the gold of the first two waves";
        game.ExpectTidyText();
        game.Screenshot("modes/survival today");

        // A replay the same day: the two waves pass again and pay nothing.
        Start(game);
        // Read before the replay's first wave, so that any gold paid for a wave would show as a
        // difference.
        const int gold = DataStorage::currentData->gold;
        {
            TestPlayer player(game);
            player.UseSlot(2);
            player.reach = 480;
            // The saved count is already 2 from the first run and would end this wait at once, so
            // the running stage's own wave is watched.
            player.PlayUntil("two waves again",
                             [&] { return StageSpawner::instance->Wave() >= 2 || RunOver(); }, 300);
        }
        EXPECT_EQ(WavesPassed(), 2);
        EXPECT_EQ(DataStorage::currentData->gold, gold);
        game.RunUntil("her fall", [] { return RunOver(); }, 300);
        LeaveResults(game);

        OpenDetail(game, "Gold Rush", "GLD-1");
        game.ExpectTidyText();
        game.Screenshot("modes/gold detail");
        Start(game);
        TestPlayer player(game);
        player.UseSlot(2);
        player.reach = 480;
        // Kept apart from the bear itself, which may be missing at the very step the wait ends.
        bool levelTwo = false;
        player.PlayUntil("the treasure bear's second level", [&] {
            const Ref<TreasureBearController> bear = TreasureBear();
            if (bear && bear->Level() >= 2) levelTwo = true;
            return levelTwo || RunOver();
        }, 100);
        // On failure the message tells whether the hero still stood and what the clock showed,
        // which separates a fall from a lack of damage.
        ASSERT_TRUE(levelTwo) << "the hero " << (PlayerController::Instance()->IsAlive() ? "stood" : "fell") << " at "
                              << World::Find("Timer")->GetComponent<Label>()->Text();
        ASSERT_FALSE(RunOver()) << "the clock ran out before the bear's first fall";
        // The label over the bear has to follow its controller: at level 2 it reads "Level 2".
        EXPECT_EQ(TreasureBear()->Self().At("Health Bar/Level Text").GetComponent<Label>()->Text(),
                  fmt::format("Level {}", TreasureBear()->Level()));
        game.ExpectTidyText();
        game.Screenshot("modes/gold level 2");
        // Levels of the gold run are saved in the same record as the survival waves, under a key
        // of their own.
        EXPECT_GE(DataStorage::currentData->survivalWavePassed.ValueOr("GLD"), 1);
        player.PlayUntil("the clock's end", RunOver, 120);
        // A run can also end before the clock does, so the timer's text is what shows that time
        // ended this one.
        EXPECT_EQ(World::Find("Timer")->GetComponent<Label>()->Text(), "0:00") << "the clock, not the bear's last level";
        game.Run(1);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        ShowResults(game, "modes/gold won");
        LeaveResults(game);
        EXPECT_EQ(Inventory::GetItemQty("sun_ticket"), 1) << "the run's last level stamps a sun pass";
    }));
}

// Six stages are won in a single launch, so each round of the loop has to end on the main menu for
// the next to begin.
TEST(ModesJourney, TheTestPlayerWinsARaceASprintAnEscortARescueASurfAndATrial) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        // Remembered because the trial puts another hero in her place, and the last check expects
        // her back.
        const std::string own = CharacterSelect::SelectedCharacter()->Name();
        // Each row holds the chapter to tap, the stage to pick and the type its data must have.
        // ES-1 and ES-2 share a chapter but differ in type.
        const struct {
            const char* chapter;
            const char* stage;
            StageType type;
        } stages[] = {{"Sack Race", "Balap Karung-1", StageType::running}, {"Sprint", "SP-1", StageType::running},
                      {"Companions", "ES-1", StageType::escort},      {"Companions", "ES-2", StageType::rescue},
                      {"Surf", "SF-1", StageType::normal},            {"Trials", "TR-1", StageType::normal}};
        for (const auto& [chapter, stage, type] : stages) {
            // Names the stage in any failure below, including those raised inside the helpers.
            SCOPED_TRACE(stage);
            OpenDetail(game, chapter, stage);
            game.ExpectTidyText();
            game.Screenshot(fmt::format("modes/{} detail", stage));
            Start(game);
            ASSERT_EQ(StageSpawner::stageData->stageType, type);
            game.Run(2);
            game.ExpectTidyText();
            game.Screenshot(fmt::format("modes/{} start", stage));
            // Only the trial lends a hero, so the other stages skip this check.
            if (std::string(stage) == "TR-1") EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Zod");
            // A loss leaves this function at once, since the steps after it wait for the window of
            // a won run.
            ASSERT_TRUE(FightToTheEnd(game)) << stage << " lost";
            EXPECT_TRUE(StageSpawner::IsStageCleared(stage));
            ShowResults(game, fmt::format("modes/{} won", stage));
            LeaveResults(game);
        }
        EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), own) << "the trial's hero went back";
    }));
}

TEST(ModesJourney, AnEscortStageIsLostWithItsCart) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        OpenDetail(game, "Companions", "ES-1");
        Start(game);
        game.Run(2);
        Ref<Unit> cart;
        // The cart is a unit on the player's side and is known by the start of its name, so
        // anything that follows the prefix is accepted. If several match, the last one is kept.
        for (const Ref<Unit>& unit : GameController::Units(Alliance::player)) {
            if (unit->Self().Name().starts_with("raccoon_cart")) cart = unit;
        }
        ASSERT_TRUE(cart);
        // The bears have had the cart: its last blow lands.
        cart->AddHealth(-1e6f, "bear");
        game.RunUntil("the game over", [] { return GameController::instance->IsGameOverShowing(); }, 5);
        // The hero is still standing, so the run was lost through the cart and not through her.
        EXPECT_TRUE(PlayerController::Instance()->IsAlive());
        EXPECT_FALSE(StageSpawner::IsStageCleared("ES-1"));
        game.Run(1);
        game.ExpectTidyText();
        game.Screenshot("modes/escort lost");
        game.Tap("Game Over Window/Frame/Body/Answers/Retry");
        AwaitScene(game, "Main");
        // Retry has to load the same stage again and not lead back to the list.
        EXPECT_EQ(StageSpawner::stageData->id, "ES-1");
    }));
}
