/*
 * Checks how a run ends and what it leaves behind: best times, banked gold, quest progress,
 * analytics events and blueprint energy. A case opens a stage, ends it through Win, GameOver, the
 * hero's death or the clock, and reads the outcome from the controller or from DataStorage.
 * Opening another stage closes the one before it, and the saved data outlives that, so several
 * runs can be compared in one case. Stage rules, the search for the nearest unit, the portrait and
 * the banner are checked here as well.
 */
#include <gmock/gmock.h>

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/accounts/FirebaseController.h"
#include "data/hub/GlobalReferences.h"
#include "liveops/quests/QuestData.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/assets/Assets.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/services/standins/StandInAnalytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stages/StageFixture.h"
#include "stages/rules/StageSettingsSO.h"
#include "stages/run/GameController.h"
#include "stages/select/StageSelect.h"
#include "story/dialogue/AnimatedPortraitColorSync.h"

namespace {

class StageEnd : public StageFixture {
protected:
    // Several cases raise the static difficulty, and this resets it however they end.
    ~StageEnd() override { StageSelect::difficulty = Difficulty::easy; }

    /// Plays for `seconds` and wins, on that difficulty.
    void WinAfter(Difficulty difficulty, double seconds) {
        StageSelect::difficulty = difficulty;
        Open(Row(5));
        game.Run(seconds);
        StageSpawner::instance->Win();
        game.Run(0.1);
    }

    // One time per difficulty, with the difficulty's number as the index. A stage without a result
    // gives an empty list.
    static std::vector<float> Times() { return DataStorage::currentData->stageResults.ValueOr("9-1"); }
};

}  // namespace

TEST_F(StageEnd, AWinKeepsTheBestTimeOfEachDifficultyAndPadsTheLowerOnes) {
    WinAfter(Difficulty::hard, 3);
    std::vector<float> times = Times();
    // Hard is number 2, so winning there first makes a list of three. The two lower slots hold 0,
    // which stands for no time of their own.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[0], 0);
    EXPECT_EQ(times[1], 0);
    const float hard = times[2];
    EXPECT_NEAR(hard, 3, 0.5);
    // The easy slot holds 0, yet easy counts as cleared, because a win on a harder difficulty
    // covers the ones below it. It does not cover the harder ones.
    EXPECT_TRUE(StageSpawner::IsStageCleared("9-1", Difficulty::easy));
    EXPECT_FALSE(StageSpawner::IsStageCleared("9-1", Difficulty::nightmare));

    WinAfter(Difficulty::easy, 2);
    times = Times();
    EXPECT_NEAR(times[0], 2, 0.5);
    // Compared exactly, since an easy win must not touch the hard time at all.
    EXPECT_EQ(times[2], hard);

    // A slower win in 5 seconds leaves the time of about 3 in place; the win in 1 second after it
    // replaces it.
    WinAfter(Difficulty::hard, 5);
    EXPECT_EQ(Times()[2], hard);
    WinAfter(Difficulty::hard, 1);
    EXPECT_LT(Times()[2], hard);
}

TEST_F(StageEnd, OnlyTheFirstEndOfARunCounts) {
    Open(Row(5));
    GameController& controller = *GameController::instance;
    int overs = 0;
    controller.onGameOver.Subscribe(&controller, [&] { ++overs; });
    controller.GameOver();
    controller.GameOver();
    // A win that comes after the game over is ignored: no win is shown and no time is saved.
    StageSpawner::instance->Win();
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(controller.IsGameOverShowing());
    EXPECT_FALSE(controller.IsWinShowing());
    EXPECT_TRUE(Times().empty());

    // The same question with the ends in the other order. This opens a new run, so the controller
    // is looked up again and the reference from the first half is not used any more.
    Open(Row(5));
    StageSpawner::instance->Win();
    StageSpawner::instance->Win();
    GameController::instance->GameOver();
    // One entry, for easy alone, although Win was called twice.
    EXPECT_EQ(Times().size(), 1u);
    EXPECT_FALSE(GameController::instance->IsGameOverShowing());
    // Won, the hero can no longer fall.
    PlayerController::Instance()->unit->AddHealth(-1000, "test");
    EXPECT_FALSE(GameController::instance->IsGameOverShowing());
}

TEST_F(StageEnd, FallingInASurvivalRunEndsItAsAWin) {
    StageData row = Row(5);
    row.stageType = StageType::survival;
    Open(row);
    int overs = 0;
    GameController::instance->onGameOver.Subscribe(GameController::instance, [&] { ++overs; });
    PlayerController::Instance()->unit->AddHealth(-1000, "test");
    // Her death leads straight to the win screen, and onGameOver is not raised on the way.
    EXPECT_TRUE(GameController::instance->IsWinShowing());
    EXPECT_EQ(overs, 0);
}

TEST_F(StageEnd, ThePauseStopsTheClockButNotOnceTheStageIsWon) {
    Open(Row(5));
    game.Run(1.5);
    GameController::instance->Pause(true);
    EXPECT_EQ(Time::Scale(), 0);
    const float elapsed = GameController::instance->ElapsedTime();
    // The game goes on stepping for a second while the time scale is 0, so the elapsed time must
    // come out exactly equal.
    game.Run(1);
    EXPECT_EQ(GameController::instance->ElapsedTime(), elapsed);
    GameController::instance->Pause(false);
    EXPECT_EQ(Time::Scale(), 1);
    StageSpawner::instance->Win();
    // After the win the call has no effect, and the scale stays at 1.
    GameController::instance->Pause(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StageEnd, TheRunsGoldIsBankedRoundedHalfToEvenWhenTheSceneCloses) {
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14, while 7.4 simply goes
    // to the nearest.
    for (const auto& [run, banked] : {std::pair{12.5f, 12}, {13.5f, 14}, {7.4f, 7}}) {
        Open(Row(5));
        // Read after the stage has opened, because that opening closes the previous one and banks
        // whatever it held.
        const int before = DataStorage::currentData->gold;
        GameController::instance->SetGold(run);
        // This opening closes the run above, which is the moment its gold is added to the account.
        Open(Row(5));
        EXPECT_EQ(DataStorage::currentData->gold, before + banked) << run;
    }
}

TEST_F(StageEnd, TheNearestUnitIsFoundAfterTheDestroyedAreDropped) {
    Open(Row(5));
    std::vector<Ref<Unit>> units;
    for (const float x : {9.f, 4.f, 6.f}) {
        const Ref<SceneObject> object = SceneObject::Create("Target");
        object->SetPosition({x, 0, 0});
        units.push_back(object->AddComponent<Unit>());
    }
    // Destroys the unit at 4, the nearest one, within the call itself, so the list holds a dead
    // entry without a step in between.
    units[1]->Self().DestroyNow();
    const Ref<Unit> nearest = GameController::CheckClosestUnit({0, 0, 0}, units);
    EXPECT_EQ(units.size(), 2u);
    // The search removes dead entries from the caller's own list. Of 9, 4 and 6 the 9 and the 6
    // remain, and index 1 is now the unit at 6.
    EXPECT_EQ(nearest, units[1]);
    // The function changes the list it is given, so even the empty one has to be a variable. The
    // answer is then an empty Ref.
    std::vector<Ref<Unit>> none;
    EXPECT_FALSE(GameController::CheckClosestUnit({0, 0, 0}, none));
}

TEST_F(StageEnd, ARunningStageIsWonAtItsRightEdge) {
    StageData row = Row(5);
    row.stageType = StageType::running;
    row.segmentPercents = {0.2f};
    Open(row);
    EXPECT_FLOAT_EQ(StageSpawner::GetBoundaries().max.x, 25);
    EXPECT_EQ(StageSpawner::instance->PendingSpawners().size(), 20u);
    game.Run(1);
    // Confirms that the stage is not won from the start, so the win below is due to where she
    // stands.
    EXPECT_FALSE(GameController::instance->IsWinShowing());
    // Just 0.1 short of the right edge at 25.
    PlayerController::Instance()->Self().SetPosition({24.9f, 0, 0});
    game.Run(0.3);
    EXPECT_TRUE(GameController::instance->IsWinShowing());
}

TEST_F(StageEnd, KillsAndTheClearAreReportedToTheQuests) {
    // The row that is registered is also the one returned, so its progress can be read directly. A
    // target of 10 lies well above the few reports made here.
    const auto quest = [](const std::string& id, std::vector<std::string> tags) {
        auto row = std::make_shared<QuestData>();
        row->id = id;
        row->tags = std::move(tags);
        row->target = 10;
        QuestSystem::questsData.Add(id, row);
        return row;
    };
    // A report counts only when it carries all of a quest's tags. The bear is a minion and no
    // boss, so its death moves the first quest and not the second.
    const auto kills = quest("t_kills", {"kill", "minion", "brown_bear", "normal", "9-1"});
    const auto bosses = quest("t_bosses", {"kill", "boss"});
    const auto clears = quest("t_clears", {"clear", "normal", "story", "9", "1"});
    StageSelect::difficulty = Difficulty::normal;
    Open(Row(5));
    const Ref<SceneObject> bear = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"), Vec3(8, 0, 0), {},
                                        GameController::instance->scaler);
    bear->GetComponent<Unit>()->AddHealth(-1000, "test");
    EXPECT_EQ(kills->Progress(), 1);
    EXPECT_EQ(bosses->Progress(), 0);
    EXPECT_EQ(clears->Progress(), 0);
    StageSpawner::instance->Win();
    EXPECT_EQ(clears->Progress(), 1);

    // The first stage of a survival chapter is not a clear; the later ones are.
    const auto survivals = quest("t_survivals", {"clear", "any", "survival", "GLD"});
    // Both runs report to the same quest, so the numbers are running totals: still 0 after GLD-1,
    // then 1 after GLD-2. Changing the order would change what is expected.
    for (const auto& [id, reports] : {std::pair{"GLD-1", 0}, {"GLD-2", 1}}) {
        StageData row = Row(5);
        row.id = id;
        row.stageType = StageType::survival;
        Open(row);
        StageSpawner::instance->Win();
        EXPECT_EQ(survivals->Progress(), reports) << id;
    }
}

TEST_F(StageEnd, TheAnalyticsServiceHearsOfTheStagesStartAndEnd) {
    StageSelect::difficulty = Difficulty::hard;
    Open(Row(5));
    StageSpawner::instance->Win();
    // Has to hold before the service is dereferenced on the next line.
    ASSERT_TRUE(FirebaseController::ready());
    const auto& events = dynamic_cast<StandInAnalytics&>(*FirebaseController::appInstance).events;
    // Asks only that these two events are among those sent; other events and the order are left
    // open.
    EXPECT_THAT(events, testing::IsSupersetOf(
                            {"level_start Stage=9-1 Difficulty=hard", "level_end Stage=9-1 Difficulty=hard"}));
}

TEST_F(StageEnd, ABlueprintStageIsWonWhenItsClockRunsDownAndCountsAsAClear) {
    // The stage needs a row of its own in the table, or its id could not be looked up.
    AddStageRows({Json::Object({{"id", "HCL-9"}})});
    StageData row = Row(5);
    row.id = "HCL-9";
    DataStorage::currentData->energyBlueprint = 2;
    Open(row);
    // The first run is lost on purpose: a lost run must leave the blueprint energy at 2, and only
    // the win further down takes one.
    GameController::instance->GameOver();
    Open(row);
    EXPECT_EQ(DataStorage::currentData->energyBlueprint, 2);
    ASSERT_EQ(StageSpawner::instance->stageSettings.size(), 1u);
    EXPECT_EQ(GameController::timeLimit, 150);
    // The clock starts from 150 seconds, or 2:30, and does not count during the walk in. The
    // label's first 2:29 marks the moment just after it has started.
    game.RunUntil("the hero's walk in", [] { return World::Find("Timer")->GetComponent<Label>()->Text() == "2:29"; });
    // Leaves less than half a second on the clock, so there is no win yet. The extra second then
    // carries it past zero.
    game.Run(149.5);
    EXPECT_FALSE(GameController::instance->IsWinShowing());
    game.Run(1);
    EXPECT_TRUE(GameController::instance->IsWinShowing());
    EXPECT_EQ(DataStorage::currentData->energyBlueprint, 1);
    // The clear opens the chapter's next stage.
    EXPECT_TRUE(StageSpawner::IsStageCleared("HCL-9"));
    EXPECT_TRUE(PlayerController::Instance()->IsAlive());
}

TEST_F(StageEnd, RulesApplyOnlyWhereAllTheirConditionsHold) {
    Open(Row(5));
    const auto rule = MakeAsset<StageSettingsSO>();
    const auto check = [&] { return rule->CheckCondition(); };
    // A rule without conditions applies everywhere.
    EXPECT_TRUE(check());
    // One match in the list is enough: the stage belongs to chapter 9 and not to LST. The
    // difficulty is what fails at first, since the stage was opened on easy.
    rule->chapterId = {"LST", "9"};
    rule->difficulty = {Difficulty::hard};
    EXPECT_FALSE(check());
    StageSelect::difficulty = Difficulty::hard;
    EXPECT_TRUE(check());
    rule->stageId = {"9-2"};
    EXPECT_FALSE(check());
    rule->stageId = {"9-1"};
    rule->stageType = StageType::survival;
    EXPECT_FALSE(check());
    // Changes the data of the open stage in place, as the rule reads it anew on each check.
    StageSpawner::stageData->stageType = StageType::survival;
    EXPECT_TRUE(check());
}

TEST_F(StageEnd, AnAnimatedPortraitStandsInBothSlotsAtTheirOwnSizes) {
    Open(Row(5));
    const Ref<SceneObject> rig = SceneObject::Create("Rig");
    rig->SetActive(false);
    GameController::instance->SetPortraitSprite(rig);
    const Ref<Image> slot = World::Find("Portrait")->GetComponent<Image>();
    // The slot's own picture is made see-through, so that only the copied rig shows in it.
    EXPECT_EQ(slot->GetSprite(), GlobalReferences::Instance().transparantSprite);
    const int children = slot->Self().ChildCount();
    ASSERT_GT(children, 0);
    // The copy is the slot's last child, and its "(Clone)" name shows that the slot holds a copy
    // and not the rig itself.
    const SceneObject& copy = slot->Self().Child(children - 1);
    EXPECT_EQ(copy.Name(), "Rig(Clone)");
    EXPECT_GT(copy.LocalScale().x, 1);
    EXPECT_EQ(copy.GetComponent<SortingGroup>()->Order(), 12);
    EXPECT_TRUE(copy.GetComponent<AnimatedPortraitColorSync>());
}

TEST_F(StageEnd, ABannerSaysWhatKindOfRunItIsForItsFirstSeconds) {
    Open(Row(5));
    EXPECT_FALSE(World::Find("Stage Type Info"));
    StageData row = Row(5);
    row.stageType = StageType::gold;
    Open(row);
    // Held from here on, because after 4.5 seconds the banner is hidden but not destroyed and can
    // still be asked for its state.
    const Ref<SceneObject> shown = World::Find("Stage Type Info");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->At("Title").GetComponent<Label>()->Text(), "Gold Rush");
    game.ExpectTidyText();
    game.Screenshot("stage/banner");
    game.Run(4.5);
    EXPECT_FALSE(shown->IsActiveInHierarchy());
}
