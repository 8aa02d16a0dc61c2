/*
 * Plays the stages that run on from row to row within one field: the survival waves, the treasure
 * bear's levels and the daily gold stage. The tests end each wave or level by dealing huge damage,
 * then read the current row, the captions, the gold and the progress saved for the chapter. That
 * progress lasts from one run to the next, and the second runs use it to check that nothing is
 * paid twice on the same day. The runs must therefore stay in this order.
 */
#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/save/SaveDataSecure.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "stages/StageFixture.h"
#include "stages/enemies/TreasureBearController.h"
#include "stages/run/GameController.h"

namespace {

class SurvivalRules : public StageFixture {
protected:
    void OpenStage(const std::string& id) { Open(*StageSave::GetStageData(id)); }

    static std::string Caption(const char* name) { return World::Find(name)->GetComponent<Label>()->Text(); }

    /// Ends the wave on the field, as the hero would, and waits for the next one to be called.
    void ClearWave() {
        // Noted before the bears fall, because the wait at the end looks for a number higher than
        // this one.
        const int wave = StageSpawner::instance->Wave();
        game.RunUntil("the wave's rush", [] { return StageSpawner::instance->InRush(); }, 10);
        game.RunUntil(
            "the wave's end",
            [&] {
                // Goes through a copy of the list, since a bear that falls may leave the live list
                // while the loop is still running. The condition is asked again and again, so
                // bears that arrive later in the rush are struck down too.
                for (const Ref<Unit>& bear : std::vector(GameController::Units(Alliance::enemy))) {
                    if (bear && bear->Health() > 0) bear->AddHealth(-1e6f, "test");
                }
                return !StageSpawner::instance->InRush();
            },
            30);
        game.RunUntil("the next wave's layout", [&] { return StageSpawner::instance->Wave() > wave; }, 2);
    }

    static int Passed(const std::string& chapter) {
        // A chapter with no entry yet counts as 0 waves passed.
        return DataStorage::currentData->survivalWavePassed.ValueOr(chapter);
    }
};

}  // namespace

TEST_F(SurvivalRules, ACountdownCallsEachWaveWhichPaysOnceADayAndTheChainGoesOnInTheSameField) {
    OpenStage("LST-1");
    EXPECT_TRUE(StageSpawner::stageData->noRush);
    // The hero's walk in has taken the first second or so of the countdown.
    const std::string first = Caption("Survival Sub Info");
    // Both values are allowed because the walk in takes a varying part of the countdown. The value
    // found decides what is expected after two more seconds: 5 gives 3, and 4 gives 2.
    ASSERT_TRUE(first == "Next wave in 5" || first == "Next wave in 4") << first;
    game.Run(2);
    EXPECT_EQ(Caption("Survival Sub Info"), first == "Next wave in 5" ? "Next wave in 3" : "Next wave in 2");
    EXPECT_FALSE(StageSpawner::instance->InRush());
    game.RunUntil("the first wave", [] { return StageSpawner::instance->InRush(); }, 4);
    EXPECT_EQ(Caption("Survival Info"), "WAVE 1");
    // Four bears of the row and the one that the last segment's boss point holds.
    EXPECT_EQ(Caption("Survival Sub Info"), "Enemy Eliminated: 0/5");
    // The rush begins before its first bear is on the field, and front() needs a list that is not
    // empty.
    game.RunUntil("the wave's first bear", [] { return !GameController::Units(Alliance::enemy).empty(); }, 2);
    GameController::Units(Alliance::enemy).front()->AddHealth(-1e6f, "test");
    game.Step();
    EXPECT_EQ(Caption("Survival Sub Info"), "Enemy Eliminated: 1/5") << "counted at its fall, not at the next bear";

    const int gold = DataStorage::currentData->gold;
    ClearWave();
    EXPECT_EQ(Passed("LST"), 1);
    // The first wave pays 100 and the second 200, so the total after both is 300 above the start.
    EXPECT_EQ(DataStorage::currentData->gold, gold + 100);
    // The next row takes over without a new opening, so the chain goes on in the same field.
    EXPECT_EQ(StageSpawner::stageData->id, "LST-2");
    EXPECT_EQ(Caption("Survival Sub Info"), "Next wave in 5");
    ClearWave();
    EXPECT_EQ(Passed("LST"), 2);
    EXPECT_EQ(DataStorage::currentData->gold, gold + 300);
    EXPECT_EQ(GameController::instance->DifficultyText()->Text(), " Wave 2 Completed");

    // The hero falls, and that ends the run as a win, with nowhere further to go but the first wave again.
    PlayerController::Instance()->unit->AddHealth(-1e6f, "test");
    game.Run(1.5);
    ASSERT_TRUE(GameController::instance->IsWinShowing());
    EXPECT_FALSE(GameController::instance->IsGameOverShowing());
    EXPECT_FALSE(World::Find("Win Window/Frame/Body/Answers/Next Stage")->GetComponent<Button>()->IsInteractable());
    game.RunUntil("the answers", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Retry"); }, 20);
    // Read after the win is showing, so whatever the win itself paid is already in the sum that
    // the second run is measured against.
    const int banked = DataStorage::currentData->gold;
    game.Tap("Win Window/Frame/Body/Answers/Retry");
    game.RunUntil("the first wave's stage", [] {
        // While the scene is being loaded again the controllers may be absent, so each is tested
        // before it is used.
        return Scenes::ActiveName() == "Main" && GameController::instance &&
               !GameController::instance->IsWinShowing() && PlayerController::Instance() &&
               PlayerController::Instance()->HasArrived();
    });
    EXPECT_EQ(StageSpawner::stageData->id, "LST-1");

    // The same day, the waves already paid pay nothing.
    ClearWave();
    ClearWave();
    // Two waves cleared again leave the record at 2; it holds the furthest wave and is not a sum,
    // which would be 4.
    EXPECT_EQ(Passed("LST"), 2);
    EXPECT_EQ(DataStorage::currentData->gold, banked);
}

TEST_F(SurvivalRules, TheTreasureBearGetsUpALevelHigherOnEachRowAndPaysEachLevelOnceADay) {
    OpenStage("GLD-1");
    EXPECT_EQ(GameController::timeLimit, 75);
    const auto bear = [] {
        for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy)) {
            if (const Ref<TreasureBearController> found = unit->GetComponent<TreasureBearController>()) return found;
        }
        // An empty reference means that the bear has not come yet, and the wait below keeps asking
        // until it is filled.
        return Ref<TreasureBearController>();
    };
    game.RunUntil("the treasure bear", [&] { return bool(bear()); }, 10);
    const Ref<TreasureBearController> treasure = bear();
    const Ref<Unit> unit = treasure->GetComponent<Unit>();
    const std::vector<float> healths{100, 180, 260, 350, 450};
    ASSERT_EQ(treasure->Healths(), healths);
    EXPECT_EQ(unit->GetMaxHealth(), 100);
    EXPECT_EQ(treasure->Self().At("Health Bar/Level Text").GetComponent<Label>()->Text(), "Level 1");

    const auto coins = [] {
        std::vector<float> found;
        for (const Ref<Pickable>& pickup : Pickable::allPicks) {
            if (pickup && pickup->gold > 0) found.push_back(pickup->gold);
        }
        return found;
    };
    // However large, one blow takes only one level. The rest of the damage is not carried over,
    // and the bear gets up with the full 180 of level 2.
    unit->AddHealth(-1e6f, "test");
    game.Run(0.2);
    EXPECT_EQ(treasure->Level(), 2);
    EXPECT_EQ(StageSpawner::stageData->id, "GLD-2");
    EXPECT_EQ(unit->Health(), 180);
    EXPECT_EQ(treasure->Self().At("Health Bar/Level Text").GetComponent<Label>()->Text(), "Level 2");
    EXPECT_EQ(coins(), std::vector<float>{40});
    EXPECT_EQ(Passed("GLD"), 1);

    // Three more falls bring the bear from level 2 to level 5, so four coins lie on the field, one
    // for each level beaten.
    for (int level = 2; level <= 4; ++level) {
        unit->AddHealth(-1e6f, "test");
        game.Run(0.1);
    }
    EXPECT_EQ(StageSpawner::stageData->id, "GLD-5");
    EXPECT_EQ(coins().size(), 4u);
    EXPECT_FALSE(GameController::instance->IsWinShowing());
    unit->AddHealth(-1e6f, "test");
    game.Run(0.2);
    // The win does not come at once with the last fall: it is still absent after 0.2 and there
    // after 0.7.
    EXPECT_FALSE(GameController::instance->IsWinShowing());
    game.Run(0.5);
    EXPECT_TRUE(GameController::instance->IsWinShowing());
    EXPECT_EQ(Passed("GLD"), 5);

    // Another run the same day: the levels beaten already drop no coin.
    OpenStage("GLD-1");
    game.RunUntil("the treasure bear", [&] { return bool(bear()); }, 10);
    const Ref<Unit> again = bear()->GetComponent<Unit>();
    again->AddHealth(-1e6f, "test");
    game.Run(0.2);
    // The save still says 5 levels passed, so beating level 1 again drops nothing and leaves the
    // record alone.
    EXPECT_TRUE(coins().empty());
    EXPECT_EQ(Passed("GLD"), 5);
}

TEST_F(SurvivalRules, TheDailyGoldRunsAgainstItsClockAndItsTreasureBearKeepsToTheDailyRow) {
    OpenStage("GR-1");
    EXPECT_EQ(GameController::timeLimit, 90);
    Ref<TreasureBearController> treasure;
    // No countdown calls the rush here: it starts as the hero walks on.
    game.RunUntil(
        "the treasure bear",
        [&] {
            // The key is held for a short while at each check, so the hero keeps walking until the
            // bear has been found.
            game.HoldKey(Key::d, 0.2);
            for (const Ref<Unit>& unit : GameController::Units(Alliance::enemy)) {
                if (const Ref<TreasureBearController> found = unit->GetComponent<TreasureBearController>())
                    treasure = found;
            }
            return bool(treasure);
        },
        10);
    const Ref<Unit> unit = treasure->GetComponent<Unit>();
    // One blow for each level, as many as the bear has healths. The row has to be GR-1 before
    // every one of them, unlike the gold chapter, where each fall moves on to the next row.
    for (size_t level = 1; level <= treasure->Healths().size(); ++level) {
        EXPECT_EQ(StageSpawner::stageData->id, "GR-1") << "level " << level << " plays on the daily row";
        unit->AddHealth(-1e6f, "test");
        game.Run(0.2);
    }
    game.Run(0.5);
    ASSERT_TRUE(GameController::instance->IsWinShowing());
    // All the levels together make one win, so the daily count goes up by 1 and not once per
    // level.
    EXPECT_EQ(StageSave::GetCount("GR-1"), 1) << "the win counts against the daily limit";
    EXPECT_TRUE(StageSpawner::IsStageCleared("GR-1"));
    EXPECT_FALSE(StageSpawner::IsStageCleared("GLD-2")) << "nor does it clear the gold chapter's levels";
    EXPECT_EQ(Passed("GR"), static_cast<int>(treasure->Healths().size()));
}
