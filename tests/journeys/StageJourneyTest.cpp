#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "app/navigation/UIFunctions.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

using Journeys::AwaitScene;
using Journeys::OpenFirstStage;

float PlayerX() {
    return PlayerController::Instance()->Self().Position().x;
}

std::string TimerText() {
    return World::Find("Timer")->GetComponent<Label>()->Text();
}

Ref<Unit> NearestBear() {
    std::vector<Ref<Unit>> bears = GameController::Units(Alliance::enemy);
    return GameController::CheckClosestUnit(PlayerController::Instance()->Self().Position(), bears);
}

/// Walks on to the right and fights what comes, with the stick's keys and the attack button alone.
void FightOn(Game& game) {
    const Ref<Unit> bear = NearestBear();
    const Vec3 hero = PlayerController::Instance()->Self().Position();
    if (!bear || glm::distance(bear->Self().Position(), hero) > 4) {
        game.HoldKey(Key::d, 0.4);
        return;
    }
    const Vec3 to = bear->Self().Position() - hero;
    if (std::abs(to.z) > 0.6f) game.HoldKey(to.z > 0 ? Key::w : Key::s, 0.15);
    game.HoldKey(to.x > 0 ? Key::d : Key::a, std::abs(to.x) > 1.8f ? 0.2 : 0.05);
    game.Hold("Stage HUD/Attack", 0.6);
}

}  // namespace

TEST(StageJourney, TheFirstStageOpensFromTheMenuAndItsBearsComeForTheHero) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        ASSERT_EQ(StageSpawner::stageData->id, "1-1");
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
                game.HoldKey(Key::d, 0.5);
                return !GameController::Units(Alliance::enemy).empty();
            },
            60);
        const Ref<Unit> hero = PlayerController::Instance()->unit;
        const float full = hero->Health();
        game.RunUntil("a swipe marked on the ground", [] { return bool(World::Find("Circle Warn")); }, 20);
        for (int frame = 0; frame < 6; ++frame) {
            game.Screenshot(fmt::format("stage/swipe {}", frame));
            game.Run(0.1);
        }
        game.RunUntil("a blow", [&] { return hero->Health() < full; }, 10);

        game.RunUntil("the end of the run", [&] { return GameController::instance->IsGameOverShowing(); }, 120);
        game.Run(1);
        EXPECT_FALSE(GameController::instance->IsWinShowing());
        EXPECT_FALSE(StageSpawner::IsStageCleared("1-1"));
        game.ExpectTidyText();
        game.Screenshot("stage/game over");
        game.Tap("Game Over Window/Frame/Body/Answers/Retry");
        AwaitScene(game, "Main");
        EXPECT_EQ(StageSpawner::stageData->id, "1-1");
        EXPECT_TRUE(PlayerController::Instance()->IsAlive());
    }));
}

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
                return !first || first->Health() <= 0 ||
                       glm::distance(first->Self().Position(), PlayerController::Instance()->Self().Position()) < 2;
            },
            60);
        game.Press("Stage HUD/Attack");
        game.RunUntil("the first bear's end", [&] { return !first || first->Health() <= 0; }, 10);
        game.Release();
        for (int frame = 0; frame < 8; ++frame) {
            game.Screenshot(fmt::format("stage/bear down {}", frame));
            game.Step(4);
        }
        EXPECT_TRUE(first.WasDestroyed() || first->Health() <= 0);
        game.RunUntil(
            "the end of the run",
            [&] {
                FightOn(game);
                return GameController::instance->IsWinShowing() || GameController::instance->IsGameOverShowing();
            },
            400);
        game.Run(1);
        EXPECT_TRUE(GameController::instance->IsWinShowing());
        EXPECT_TRUE(StageSpawner::IsStageCleared("1-1"));
        game.ExpectTidyText();
        game.Screenshot("stage/won");
        game.RunUntil("the pickups of the field to reach her", [] { return Pickable::allPicks.empty(); }, 5);
        const int gold = DataStorage::currentData->gold;
        const float runGold = GameController::instance->Gold();
        game.Tap("Win Window/Frame/Body/Answers/Main Menu");
        AwaitScene(game, "Character Select");
        EXPECT_EQ(DataStorage::currentData->gold, gold + static_cast<int>(std::nearbyint(runGold)));
    }));
}

TEST(StageJourney, ChapterOneMapLeadsThroughTheFirstStageAndRemembersItsClear) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenu(game);
        game.Tap("Main Menu/Play");
        game.Tap("Stage Select Window/Chapters/Chapter 1");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("1-1"));
        EXPECT_FALSE(game.CanTap("Chapter 1 Map/Stages/Stage 2")) << "1-2 waits for 1-1";
        game.ExpectTidyText();
        game.Screenshot("stage select/chapter 1");
        game.Tap("1-1");
        game.Run(0.5);
        EXPECT_TRUE(game.Sees("Stage 1-1"));
        EXPECT_TRUE(game.Sees("First Rewards:"));
        EXPECT_EQ(StageSelect::difficulty, Difficulty::easy);
        game.ExpectTidyText();
        game.Screenshot("stage select/detail 1-1");
        game.Tap("Stage Detail/Start");
        game.RunUntil("the stage or its opening", [] {
            return (Scenes::ActiveName() == "Main" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
        });
        if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
        AwaitScene(game, "Main");
        EXPECT_EQ(StageSpawner::stageData->id, "1-1");
    }));
}
