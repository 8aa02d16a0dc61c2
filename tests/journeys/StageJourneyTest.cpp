/*
 * Plays the first stage and a blueprint stage through the game's own screens and checks what the
 * screen, the run and the save hold afterwards. Each test makes one Install; where it launches it
 * twice, the second launch reads back what the first one kept. The functions given to RunUntil
 * often do more than look: they also walk the hero or fight a little on each check, so the run
 * moves on while the test waits. Values to be compared across a scene load are copied beforehand,
 * because Retry and Main Menu replace the run's objects.
 */
#include "app/language/LanguageController.h"
#include "app/navigation/UIFunctions.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/World.h"
#include "platform/text/WorldText.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "stages/progress/StageSave.h"
#include "stages/results/ResultsController.h"
#include "stages/run/GameController.h"
#include "stages/run/IndividualSpawner.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/TestPlayer.h"

namespace {

using Journeys::AwaitScene;
using Journeys::FightOn;
using Journeys::NearestBear;
using Journeys::OpenFirstStage;

// Asks for the controller on each call, so it also works after a retry has loaded the scene again.
// Walking with the d key raises this value.
float PlayerX() {
    return PlayerController::Instance()->Self().Position().x;
}

// The lookup is dereferenced unchecked, so a stage must be loaded. The first stage starts at zero
// and the blueprint stage at 2:30, so callers compare two readings for a difference and assume no
// direction.
std::string TimerText() {
    return World::Find("Timer")->GetComponent<Label>()->Text();
}

/// Opens a blueprint stage's detail by taps: Play, the blueprint chapter, the stage's button.
void OpenStageDetail(Game& game, const std::string& stageId) {
    // Starts from the main menu with nothing over it. The chapter's button answers only while a
    // blueprint ticket is left, so a caller must see to the ticket first.
    game.Tap("Main Menu/Play");
    game.Run(0.5);
    game.Tap("Stage Select Window/Chapters/Viewport/Content/Blueprints");
    game.Run(0.5);
    game.Screenshot("stage/blueprint chapter");
    game.Tap(Journeys::StageButton(stageId));
    Journeys::AwaitStageDetail(game, stageId);
    game.Run(0.5);
}

/// Whether the run has found an item.
bool FoundSomething() {
    // Looks at the counts and not at the map's size, so an item listed with a count of zero is no
    // find.
    for (const auto& [id, count] : Inventory::instance->tempItems) {
        if (count > 0) return true;
    }
    return false;
}

}  // namespace

// The hero walks and then stands, without one attack, so the run can end just one way: the test is
// about the opening, the pause, the defeat and the retry.
TEST(StageJourney, TheFirstStageOpensFromTheMenuAndItsBearsComeForTheHero) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        ASSERT_EQ(StageSpawner::stageData->id, "1-1");
        // Written without its last digit, the text fits 0:00 as well as 0:07, so a few seconds
        // spent on the way in do no harm.
        EXPECT_TRUE(game.Sees("0:0"));
        game.ExpectTidyText();
        game.Screenshot("stage/start");

        const float start = PlayerX();
        game.HoldKey(Key::d, 2);
        EXPECT_GT(PlayerX(), start + 5);
        EXPECT_NE(TimerText(), "0:00");

        game.Tap("Top Right/Pause");
        game.Run(0.5);
        EXPECT_TRUE(GameController::instance->IsPaused());
        // Read half a second into the pause, then compared after two more. The clock shows whole
        // seconds, so a clock still running would have changed its text in that time.
        const std::string frozen = TimerText();
        game.Run(2);
        EXPECT_EQ(TimerText(), frozen);
        EXPECT_TRUE(game.Sees("Stage 1-1"));
        game.ExpectTidyText();
        game.Screenshot("stage/paused");
        game.Tap("Pause Window/Frame/Body/Answers/Resume");
        game.Run(0.5);
        EXPECT_FALSE(GameController::instance->IsPaused());

        // Onwards until a bear stands in the way, then wait for it.
        game.RunUntil(
            "a bear",
            [&] {
                // The walking happens inside the condition: each check takes her half a second
                // further, and she stops at the first check that finds an enemy.
                game.HoldKey(Key::d, 0.5);
                return !GameController::Units(Alliance::enemy).empty();
            },
            60);
        const Ref<Unit> hero = PlayerController::Instance()->unit;
        // Taken before the first swipe is even marked, so that the later wait for less health than
        // this can be met by a blow.
        const float full = hero->Health();
        // The mark must be awaited before the blow. In the other order the swipe could be over
        // before the pictures below, which follow it in six steps of 0.1.
        game.RunUntil("a swipe marked on the ground", [] { return bool(World::Find("Circle Warn")); }, 20);
        for (int frame = 0; frame < 6; ++frame) {
            game.Screenshot(fmt::format("stage/swipe {}", frame));
            game.Run(0.1);
        }
        game.RunUntil("a blow", [&] { return hero->Health() < full; }, 10);

        // Nobody steers her from here on: she stands among the bears until she falls.
        game.RunUntil("the end of the run", [&] { return GameController::instance->IsGameOverShowing(); }, 120);
        game.Run(1);
        EXPECT_FALSE(GameController::instance->IsWinShowing());
        EXPECT_FALSE(StageSpawner::IsStageCleared("1-1"));
        game.ExpectTidyText();
        game.Screenshot("stage/game over");
        game.Tap("Game Over Window/Frame/Body/Answers/Retry");
        AwaitScene(game, "Main");
        // The retry has to bring back the same stage with a living hero. The controller is asked
        // for anew, since the hero held above belongs to the run that ended.
        EXPECT_EQ(StageSpawner::stageData->id, "1-1");
        EXPECT_TRUE(PlayerController::Instance()->IsAlive());
    }));
}

// Here the hero wins: the test follows the first stage's gold, experience and best time from the
// results window into the save and, after a second launch, back onto the stage's detail.
TEST(StageJourney, TheHeroFightsHerWayThroughTheFirstStage) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        game.RunUntil(
            "a bear",
            [&] {
                FightOn(game);
                return bool(NearestBear());
            },
            60);
        const Ref<Unit> first = NearestBear();
        game.RunUntil(
            "the first bear within reach",
            [&] {
                FightOn(game);
                // Three things end the wait: the bear is gone, it has no health left, or it is
                // closer than 2. Without the first two, a bear felled on the way would be awaited
                // until the limit. The empty reference is tested first, before its health is read.
                return !first || first->Health() <= 0 ||
                       glm::distance(first->Self().Position(), PlayerController::Instance()->Self().Position()) < 2;
            },
            60);
        // The finger stays down until the Release below, so the attack button is held for the
        // whole fight with this bear.
        game.Press("Stage HUD/Attack");
        game.RunUntil("the first bear's end", [&] { return !first || first->Health() <= 0; }, 10);
        game.Release();
        for (int frame = 0; frame < 8; ++frame) {
            game.Screenshot(fmt::format("stage/bear down {}", frame));
            game.Step(4);
        }
        // A fallen bear may already have been removed, so that is asked first and the health is
        // read just from one that still exists.
        EXPECT_TRUE(first.WasDestroyed() || first->Health() <= 0);
        int goldBefore = 0;
        game.RunUntil(
            "the end of the run",
            [&] {
                FightOn(game);
                // Noted on every check, before the ending is looked for, so the value left over is
                // the balance at the moment the window came up. The results add their gold after
                // that, which is what the sum below relies on.
                goldBefore = DataStorage::currentData->gold;
                return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
            },
            400);
        game.Run(1);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_TRUE(StageSpawner::IsStageCleared("1-1"));
        game.Screenshot("stage/won");

        // The results count up from nothing, and the answers wait for them.
        EXPECT_FALSE(game.CanTap("Win Window/Frame/Body/Answers/Main Menu"));
        game.Screenshot("stage/results counting");
        // The button answering is the sign that the counting is over. The amounts are compared
        // after it, as before it they may still be on their way up.
        game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
        const ResultsController& results = *GameController::instance->resultsController;
        EXPECT_GT(results.savedGold, 0);
        // The run's gold is a fraction and the balance a whole number. By default nearbyint takes
        // a half to the even side: 12.5 adds 12 and 13.5 adds 14.
        EXPECT_EQ(DataStorage::currentData->gold, goldBefore + static_cast<int>(std::nearbyint(results.savedGold)));
        EXPECT_TRUE(game.Sees("+" + LanguageController::Number(std::lround(results.savedGold))));
        EXPECT_TRUE(game.Sees("+" + LanguageController::Number(std::lround(results.playerExp->earnedExp))));
        EXPECT_TRUE(game.Sees("Bond "));
        EXPECT_GT(World::Find("Win Window/Frame/Body/Found Items/Viewport/Content")->ChildCount(), 0);
        game.ExpectTidyText();
        game.Screenshot("stage/results");
        const std::vector<float> best = DataStorage::currentData->stageResults.ValueOr("1-1");
        ASSERT_EQ(best.size(), 1u);
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Character Select");
    }));
    // The same install again: a result that had lived in memory alone would be missing here.
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        const std::vector<float> best = DataStorage::currentData->stageResults.ValueOr("1-1");
        ASSERT_EQ(best.size(), 1u);
        game.Tap("Main Menu/Play");
        game.Tap("Chapter 1 Map/Stages/Stage 1");
        // After a clear on easy the detail opens on the next difficulty, so Easy has to be chosen
        // before its best time can show.
        game.Tap("Stage Detail/Frame/Body/Page/Info/Difficulties/Easy");
        // The fraction is cut off, not rounded: a best time of 83.7 becomes 83 and is awaited as
        // 01:23.
        const int whole = static_cast<int>(best[0]);
        game.AwaitText(fmt::format("Best Time: {:02}:{:02}", whole / 60, whole % 60));
        game.Screenshot("stage/best time");
    }));
}

// One ticket has to last through a defeat and a retry and be gone after the win. The gold is
// followed through three payments: for the defeat, for the win and for the video.
TEST(StageJourney, ABlueprintStageTakesItsEnergyOnlyForAWinAndItsVideoPaysTheGoldTwice) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        SaveDataSecure& save = *DataStorage::currentData;
        // With a single ticket every wrong charge shows: one taken for the defeat would leave 0
        // where the test expects 1. The reference is used until the end of the launch, across
        // several scene loads, so it relies on the record staying the same object.
        save.energyBlueprint = 1;
        OpenStageDetail(game, "DST-1");
        game.Tap("Stage Detail/Start");
        AwaitScene(game, "Main");
        EXPECT_TRUE(game.Sees("2:30"));
        game.RunUntil(
            "coins and a find",
            [&] {
                FightOn(game);
                // Both are needed before the pause: the find fills the list that the pause window
                // must show, and the coins give the defeat something to pay.
                return GameController::instance->Gold() > 0 && FoundSomething();
            },
            140);
        game.Tap("Top Right/Pause");
        game.Run(0.5);
        const std::string frozen = TimerText();
        game.Run(2);
        EXPECT_EQ(TimerText(), frozen);
        EXPECT_GT(World::Find("Pause Window/Frame/Body/Found Items/Viewport/Content")->ChildCount(), 0);
        game.ExpectTidyText();
        game.Screenshot("stage/blueprint paused");
        game.Tap("Pause Window/Frame/Body/Answers/Resume");

        const int goldBeforeFall = save.gold;
        // She walks on into the bears and does not fight back; coins that she picks up on the way count too.
        game.RunUntil(
            "her fall",
            [&] {
                game.HoldKey(Key::d, 0.3);
                return GameController::instance->IsGameOverShowing();
            },
            140);
        // Read after the fall, so that coins picked up on the last stretch count, and before
        // Retry, which starts a new run with its own gold. With 1000 in the save and 37.4 from the
        // run, the balance must then be 1037.
        const float runGold = GameController::instance->Gold();
        EXPECT_EQ(save.energyBlueprint, 1);
        game.Tap("Game Over Window/Frame/Body/Answers/Retry");
        AwaitScene(game, "Main");
        EXPECT_EQ(save.gold, goldBeforeFall + static_cast<int>(std::nearbyint(runGold)));
        // Checked a second time because starting again must not take the ticket either.
        EXPECT_EQ(save.energyBlueprint, 1);
        game.Screenshot("stage/quarry");

        // The quarry sends a log or a boulder down the trail, marked first on the edge that it comes from.
        game.RunUntil(
            "a hazard's warning",
            [&] {
                FightOn(game);
                // The name with its ending is that of a spawned copy, so the check turns true once
                // a warning really stands in the scene.
                return bool(World::Find("Hazard Warning(Clone)"));
            },
            30);
        game.Screenshot("stage/hazard warning");
        // Either kind may come, so both names are accepted. By the end of the two waits below the
        // warning must have been removed.
        game.RunUntil(
            "the hazard", [] { return World::Find("Rolling Log(Clone)") || World::Find("Rolling Boulder(Clone)"); }, 4);
        game.Run(2.2);
        game.Screenshot("stage/hazard");
        game.Run(0.5);
        EXPECT_FALSE(World::Find("Hazard Warning(Clone)"));

        game.RunUntil(
            "a win with more than 200 gold",
            [&] {
                FightOn(game);
                return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
            },
            200);
        // An assertion and not an expectation: everything below works on the win window, which a
        // defeat does not open.
        ASSERT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_EQ(save.energyBlueprint, 0);
        // Must be read before the wait for the offer, during which the results pay. Read later, it
        // would already hold the first payment and both sums below would be off by it.
        const int goldBeforeWin = save.gold;
        game.RunUntil("the offer", [&] { return game.CanTap("Win Window/Frame/Body/Watch Video"); }, 20);
        const ResultsController& results = *GameController::instance->resultsController;
        const int paid = static_cast<int>(std::nearbyint(results.savedGold));
        EXPECT_GT(paid, 200);
        EXPECT_EQ(save.gold, goldBeforeWin + paid);
        game.ExpectTidyText();
        game.Screenshot("stage/blueprint results");
        game.Tap("Win Window/Frame/Body/Watch Video");
        game.AwaitText("Watch to the end");
        game.Run(0.3);
        game.Screenshot("stage/video");
        game.Tap("Watch to the end");
        // The video pays the same amount once more: from 1000 with 250 paid, the balance stands at
        // 1250 after the results and must reach exactly 1500 here.
        game.RunUntil("the second payment", [&] { return save.gold == goldBeforeWin + 2 * paid; }, 5);
        game.Run(1.5);
        // The window shows the two payments as one sum, so 250 paid twice reads as 500.
        EXPECT_TRUE(game.Sees("+" + LanguageController::Number(2 * paid)));
        EXPECT_FALSE(game.CanTap("Win Window/Frame/Body/Watch Video"));
        // The win took the last ticket, so the window must not offer another run.
        EXPECT_FALSE(World::Find("Win Window/Frame/Body/Answers/Retry")->GetComponent<Button>()->IsInteractable());
        game.Screenshot("stage/blueprint paid twice");
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Character Select");
        // Without a ticket left the chapter's door is locked.
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        EXPECT_FALSE(game.CanTap("Stage Select Window/Chapters/Viewport/Content/Blueprints"));
        // The lock lies on the chapter's button as a child of it and takes the tap in its place,
        // hence one check that fails to tap and one that succeeds.
        EXPECT_TRUE(game.CanTap("Stage Select Window/Chapters/Viewport/Content/Blueprints/Out Of Tickets"));
        game.Screenshot("stage/blueprint spent");
    }));
}

namespace {

/// Where the first segment's bears wait, as the stage lays them out.
std::vector<Vec3> FirstLayout(Game& game) {
    // The list is empty until the stage has laid out its first segment. Call this on arrival,
    // before she moves on, as it reads just the spawners still pending. The positions are copied,
    // so they can be compared after the run and its spawners are gone.
    game.RunUntil("the first segment", [] { return !StageSpawner::instance->PendingSpawners().empty(); }, 5);
    std::vector<Vec3> places;
    for (const Ref<IndividualSpawner>& point : StageSpawner::instance->PendingSpawners())
        places.push_back(point->Self().Position());
    return places;
}

/// Whether a difficulty of the open stage detail may be chosen.
bool DifficultyOpen(const std::string& name) {
    // Reads the button's state without a tap, so asking does not change the chosen difficulty.
    const Ref<SceneObject> screen = World::FindComponent<StageSelect>()->Self();
    return screen->At("Stage Detail/Frame/Body/Page/Info/Difficulties/" + name)
        .GetComponent<Button>()
        ->IsInteractable();
}

/// From the menu's map into 1-1's detail.
void OpenFirstStageDetail(Game& game) {
    game.Tap("Main Menu/Play");
    game.Tap("Stage Select Window/Chapters/Viewport/Content/Chapter 1");
    game.Tap("1-1");
    // The map's button reads 1-1 and the detail's title Stage 1-1, so the longer text tells that
    // the detail is up.
    game.AwaitText("Stage 1-1");
}

/// The test player fights to the end of the run, and says whether it saw the boss's warning on the way.
bool FightToTheEnd(Game& game) {
    // Returns on a defeat as well as on a win, so the caller has to check which it was.
    TestPlayer player(game);
    player.UseSlot(2);
    player.reach = 480;
    bool warned = false;
    player.PlayUntil(
        "the end of the run",
        [&] {
            // The warning goes away again, so one sighting is kept for the rest of the run.
            warned = warned || game.Sees("A big bear is coming!");
            return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
        },
        600);
    return warned;
}

}  // namespace

// Wins 1-1 twice on easy and looks at the save in a second launch: the first win gives the first
// rewards and opens Normal and 1-2, the second must give the rewards no more and meet the same
// layout.
TEST(StageJourney, ChapterOneMapLeadsThroughTheFirstStageAndRemembersItsClear) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Main Menu/Play");
        game.Tap("Stage Select Window/Chapters/Viewport/Content/Chapter 1");
        game.Run(0.5);
        EXPECT_FALSE(game.CanTap("Chapter 1 Map/Stages/Stage 2/Text")) << "1-2 waits for 1-1";
        game.ExpectTidyText();
        game.Screenshot("stage select/chapter 1");
        game.Tap("1-1");
        game.AwaitText("Stage 1-1");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("First Rewards:"));
        EXPECT_EQ(StageSelect::difficulty, Difficulty::easy);
        EXPECT_FALSE(DifficultyOpen("Normal")) << "normal waits for a clear on easy";
        game.ExpectTidyText();
        game.Screenshot("stage select/detail 1-1");
        game.Tap("Stage Detail/Start");
        // A conversation may come before the stage. Waiting for whichever scene arrives, with its
        // loading done, lets the test skip the talk if there is one and go straight on if not.
        game.RunUntil("the stage or its opening", [] {
            return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
        });
        if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
        AwaitScene(game, "Main");
        ASSERT_EQ(StageSpawner::stageData->id, "1-1");
        const std::vector<Vec3> layout = FirstLayout(game);
        // Guards the comparison with the replay: two empty layouts would be equal and prove
        // nothing.
        ASSERT_FALSE(layout.empty());

        const bool warned = FightToTheEnd(game);
        // 1-1 ends in a big bear, announced before it comes; the run is won only once it falls.
        ASSERT_FALSE(StageSpawner::stageData->boss.empty());
        EXPECT_TRUE(warned) << "the boss's warning showed";
        ASSERT_TRUE(GameController::instance->IsWinShowing());
        game.AwaitText("Main Menu", 20);
        EXPECT_TRUE(game.Sees("Stage Clear"));
        EXPECT_THAT(World::Find("Hero Gain")->At("Gain").GetComponent<Label>()->Text(),
                    testing::Not(testing::IsEmpty()));
        EXPECT_THAT(World::Find("Gold Gain")->At("Gain").GetComponent<Label>()->Text(),
                    testing::Not(testing::IsEmpty()));
        EXPECT_GT(World::Find("Found Items")->At("Viewport/Content").ChildCount(), 0) << "the first rewards";
        game.ExpectTidyText();
        game.Screenshot("stage select/1-1 won");
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Character Select");
        Journeys::CloseFirstSights(game);

        // Counted after the first win has paid its rewards, so an unchanged count after the second
        // win means that they were not given again.
        const int muffins = DataStorage::currentData->muffin;
        OpenFirstStageDetail(game);
        // The detail now opens on Normal. The replay has to be on easy again to be compared with
        // the first run.
        game.Tap("Stage Detail/Difficulties/Easy");
        game.Tap("Stage Detail/Start");
        AwaitScene(game, "Main");
        EXPECT_EQ(FirstLayout(game), layout) << "a replay is laid out as the first run was";
        FightToTheEnd(game);
        ASSERT_TRUE(GameController::instance->IsWinShowing());
        game.AwaitText("Main Menu", 20);
        EXPECT_EQ(DataStorage::currentData->muffin, muffins) << "the first rewards come once";
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Character Select");
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        OpenFirstStageDetail(game);
        game.Run(0.5);
        EXPECT_EQ(StageSelect::difficulty, Difficulty::normal)
            << "the detail opens on the first difficulty not cleared";
        EXPECT_TRUE(DifficultyOpen("Normal"));
        EXPECT_FALSE(DifficultyOpen("Hard"));
        game.Tap("Stage Detail/Difficulties/Easy");
        EXPECT_TRUE(game.Sees("Best Time: "));
        game.ExpectTidyText();
        game.Screenshot("stage select/detail 1-1 cleared");
        game.Tap("Stage Detail/Frame/Close");
        game.Run(0.5);
        EXPECT_TRUE(game.CanTap("Chapter 1 Map/Stages/Stage 2/Text")) << "1-2 is open";
        game.Screenshot("stage select/chapter 1 after 1-1");

        game.Tap("Stage Select Window/Chapters/Viewport/Content/Extra");
        game.Run(0.5);
        EXPECT_FALSE(game.Sees("1-1")) << "the extra chapter's list takes the map's place";
        EXPECT_TRUE(game.CanTap("Story Stage Window/Grid/Stage 15/Locked")) << "MR-15 waits for MR-14";
        game.ExpectTidyText();
        game.Screenshot("stage select/extra chapter");

        game.Tap("Stage Select Window/Chapters/Viewport/Content/Chapter 2");
        game.Run(0.5);
        game.Screenshot("stage select/chapter 2");
        EXPECT_TRUE(game.CanTap("Chapter 2 Map/Stages/Stage 15/Locked")) << "2-15 has a row";
        EXPECT_TRUE(game.CanTap("Chapter 2 Map/Stages/Stage 1/Locked")) << "the second chapter waits for 1-15";
        game.ExpectTidyText();

        // The event of the season has a chapter of its own.
        game.Tap("Honey Picnic");
        game.RunUntil("the event's stages", [&] { return game.CanTap("EV1-1"); }, 10);
        game.ExpectTidyText();
        game.Screenshot("stage select/event chapter");
        // Its stage's detail comes up over the event's list.
        game.Tap("EV1-1");
        Journeys::AwaitStageDetail(game, "EV1-1");
        game.Run(0.5);
        EXPECT_TRUE(game.CanTap("Stage Detail/Start"));
        game.ExpectTidyText();
        game.Screenshot("stage select/event stage detail");
        game.Tap("Stage Detail/Frame/Close");
        game.Run(0.5);
        // The detail lay over the event's list, so it takes two closings, the upper one first, to
        // get back.
        game.Tap("Event Stage Window/Close Button");
        game.Run(0.5);
        EXPECT_FALSE(game.Sees("EV1-1"));
    }));
}

namespace {

std::string AmmoText() {
    // Gives an empty text when no ammo display is there, instead of reading from a missing object.
    return World::Find("Ammo Text") ? World::Find("Ammo Text")->GetComponent<Label>()->Text() : "";
}

int RoundsLeft() {
    // Takes what stands before the slash: 147/150 gives 147. The display must be showing, since
    // std::stoi throws on an empty text.
    const std::string text = AmmoText();
    return std::stoi(text.substr(0, text.find('/')));
}

bool ANumberShows() {
    return !World::FindComponents<WorldText>().empty();
}

bool ATracerFlies() {
    // Compares the start of the name, so whatever follows it in a spawned line's name does not
    // matter.
    return std::ranges::any_of(World::FindComponents<LineRenderer>(),
                               [](const Ref<LineRenderer>& line) { return line->Self().Name().starts_with("Tracer"); });
}

}  // namespace

// Goes from the walk in, over the stick, the rifle and the first coin, to a gained level, which a
// second launch must find in the save.
TEST(StageJourney, TheHeroWalksInShootsTheRifleDownsABearAndKeepsTheLevelThatSheGains) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        OpenFirstStageDetail(game);
        game.Tap("Stage Detail/Start");
        game.RunUntil("the stage or its opening", [] {
            return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
        });
        if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
        game.RunUntil("the stage", [] { return Scenes::ActiveName() == "Main" && !UIFunctions::IsLoading(); });
        EXPECT_FALSE(game.CanTap("Stage HUD/Stick")) << "she walks in before the controls appear";
        game.RunUntil("the controls", [&] { return game.CanTap("Stage HUD/Stick"); }, 10);
        const std::string started = TimerText();
        // Longer than one second, so the shown time has to change at least once.
        game.Run(1.2);
        EXPECT_NE(TimerText(), started) << "the timer runs";
        game.ExpectTidyText();
        game.Screenshot("stage/walked in");

        const float from = PlayerX();
        game.Press("Stage HUD/Stick");
        // The finger is dragged to the right and stays on the stick until the Release further
        // down, so she keeps walking while the weapon is changed and the bear awaited.
        game.MoveFinger({60, 0});
        game.Run(1);
        EXPECT_GT(PlayerX(), from + 1) << "the stick steers her";

        game.Tap("Stage HUD/Slot 3");
        game.Run(0.3);
        ASSERT_EQ(PlayerController::Instance()->weaponController->weapon->Id(), "ar_t1");
        EXPECT_EQ(AmmoText(), "150/150");
        game.RunUntil(
            "a bear in her sights",
            [] {
                const Ref<Unit> bear = NearestBear();
                // The bear has to be ahead of her and less than 7 away: with her at 10, one at 16
                // will do, one at 18 is too far and one at 9 is behind her.
                return bear && bear->Self().Position().x - PlayerX() < 7 && bear->Self().Position().x > PlayerX();
            },
            60);
        game.Release();
        const Ref<Unit> bear = NearestBear();
        // The 1 names a second finger, which holds the slot's button and so keeps the rifle firing
        // until Release(1).
        game.Press("Stage HUD/Slot 3", 1);
        bool tracer = false;
        game.RunUntil(
            "the bear hurt",
            [&] {
                // A tracer can be gone by the next check, so having seen one is remembered.
                tracer = tracer || ATracerFlies();
                return !bear || bear->Health() < bear->GetMaxHealth();
            },
            10);
        game.RunUntil("a hit number", ANumberShows, 2);
        EXPECT_TRUE(tracer) << "the rifle draws tracers";
        EXPECT_LT(RoundsLeft(), 150) << "each shot takes a round";
        game.RunUntil("the hit counter", [&] { return game.Sees(" Hit"); }, 3);
        game.Screenshot("stage/rifle");
        game.RunUntil("the bear's end", [&] { return !bear || bear->Health() <= 0; }, 15);
        game.Release(1);
        // Not every bear drops a coin: she fights on until one does, and walks near enough for it to fly to her.
        const auto purse = [] { return std::stoi(World::Find("Gold")->At("Amount").GetComponent<Label>()->Text()); };
        TestPlayer player(game);
        player.UseSlot(2);
        player.reach = 480;
        bool coinSeen = false;
        player.PlayUntil(
            "a coin in her purse",
            [&] {
                // Remembers the first coin on the ground, so that it is pictured once and still
                // known after it has flown to her.
                if (!coinSeen && !Pickable::allPicks.empty()) {
                    coinSeen = true;
                    game.Screenshot("stage/coin");
                }
                return purse() > 0;
            },
            200);
        EXPECT_TRUE(coinSeen);

        const int level = CharacterSelect::SelectedCharacterProgress().level;
        ASSERT_EQ(level, 1) << "a new record";
        bool refilled = false;
        // Compares with the level before the fights, read from the progress each time, so it turns
        // true in whichever run the level comes.
        const auto leveled = [&] { return CharacterSelect::SelectedCharacterProgress().level > level; };
        // A run of the first stage may end short of a level: she plays it again.
        for (int run = 0; run < 3 && !leveled(); ++run) {
            // Later rounds begin at the win window of the one before. That window is sure to be
            // there, as a defeat stops the test at the end of a round.
            if (run > 0) {
                game.AwaitText("Retry", 20);
                game.Tap("Win Window/Frame/Body/Answers/Retry");
                AwaitScene(game, "Main");
            }
            // Taken in every round, because the retry brings a new hero, and the subscription
            // below has to be made on her.
            const Ref<Unit> hero = PlayerController::Instance()->unit;
            // Heard after the hero's own handler, which raises her health to the new maximum.
            PlayerController::Instance()->GetComponent<ExpGameplay>()->onLevelUp.Subscribe(
                hero, [&refilled, hero](int) { refilled = hero->Health() == hero->GetMaxHealth(); });
            TestPlayer runner(game);
            runner.UseSlot(2);
            runner.reach = 480;
            runner.PlayUntil(
                "a level gained or the run's end",
                [&] {
                    return leveled() || GameController::instance->IsWinShowing() ||
                           GameController::instance->IsGameOverShowing();
                },
                400);
            ASSERT_FALSE(GameController::instance->IsGameOverShowing());
        }
        ASSERT_TRUE(leveled());
        EXPECT_TRUE(refilled) << "a new level fills her health";
        game.Screenshot("stage/level up");
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        // Read from the save of the first launch. It is compared with 1, the level a new record
        // starts at, and then with what the menu shows.
        const int level = CharacterSelect::SelectedCharacterProgress().level;
        EXPECT_GT(level, 1) << "the level that she gained";
        EXPECT_TRUE(game.Sees(fmt::format("Lv {}", level)));
    }));
}
