/*
 * Opens seeded stage rows and checks where enemies and crates are laid out, then how the rush at a
 * segment's end calls the waiting enemies and when it stops. Pending spawners with a positive
 * distance trigger stand ahead of the hero, and the others wait for the rush. Most tests open a
 * row, read the pending list or run the clock, and some start the rush routine directly instead of
 * walking the hero there. Difficulty and the rescue count are static, so a test that changes them
 * sets them back.
 */
#include <gtest/gtest.h>

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "stages/StageFixture.h"
#include "stages/enemies/AllyController.h"
#include "stages/run/GameController.h"
#include "stages/run/IndividualSpawner.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/select/StageSelect.h"
#include "support/Game.h"

namespace {

// A copy of what identifies a spawner, kept by value so that it can be compared after the scene
// has been opened again.
struct Point {
    Vec3 position;
    float trigger;
    // Compares floats exactly: a repeated layout has to match to the last bit, not nearly.
    bool operator==(const Point&) const = default;
};

class StageLayout : public StageFixture {
protected:
    // Keeps the order of the pending list, so comparing two layouts also compares the order in
    // which the points were placed.
    static std::vector<Point> Layout() {
        std::vector<Point> points;
        for (const Ref<IndividualSpawner>& point : StageSpawner::instance->PendingSpawners()) {
            points.push_back({point->Self().Position(), point->DistanceTrigger()});
        }
        return points;
    }

    // A trigger of zero marks a point kept for the rush.
    static int Ahead(const std::vector<Point>& points) {
        return static_cast<int>(std::ranges::count_if(points, [](const Point& point) { return point.trigger > 0; }));
    }
};

}  // namespace

TEST_F(StageLayout, TheSameRowLaysOutTheSameFieldOnEveryAttempt) {
    Open(Row(41));
    const std::vector<Point> first = Layout();
    // Twenty enemies at half a segment each give ten, of which three stand ahead.
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(Ahead(first), 3);
    // Disturbs the shared generator between attempts, so a layout that drew from it would differ
    // from the first.
    Random::Shared().Seed(12345);
    Open(Row(41));
    EXPECT_EQ(Layout(), first);
    Open(Row(42));
    EXPECT_NE(Layout(), first);
}

TEST_F(StageLayout, LaterSegmentsRepeatTooHoweverLongTheAttemptBeforeThemLasted) {
    // Goes straight to the second segment after a given time in the first, without a rush between.
    const auto secondSegment = [this](double secondsFirst) {
        Open(Row(41));
        game.Run(secondsFirst);
        StageSpawner::instance->NextSegment();
        return Layout();
    };
    const std::vector<Point> quick = secondSegment(0.5);
    // The ten of the first segment are still pending, so the ten new ones and the boss make 21.
    ASSERT_EQ(quick.size(), 21u) << "ten a segment, and the last segment's boss";
    EXPECT_EQ(secondSegment(7.25), quick);
}

TEST_F(StageLayout, ASegmentPlacesSomeEnemiesAheadAndKeepsTheRestForTheRush) {
    Open(Row(7));
    const float right = StageSpawner::GetBoundaries().max.x;
    EXPECT_FLOAT_EQ(right, 125);
    for (const Point& point : Layout()) {
        if (point.trigger > 0) {
            EXPECT_GE(point.position.x, 20);
            EXPECT_LE(point.position.x, right);
            EXPECT_GE(point.trigger, 5);
            EXPECT_LE(point.trigger, 20);
        } else {
            // Points that wait stand near the far end, from 30 before it to 5 beyond, which is
            // outside the boundary.
            EXPECT_GE(point.position.x, right - 30);
            EXPECT_LE(point.position.x, right + 5);
        }
        EXPECT_TRUE(point.position.z <= StageSpawner::GetBoundaries().max.z + 0.5f);
        EXPECT_TRUE(point.position.z >= StageSpawner::GetBoundaries().min.z - 0.5f);
    }

    // On hard the stage has 24 enemies: 3 ahead and 8 waiting (3.6 and 8.4 cut).
    StageSelect::difficulty = Difficulty::hard;
    // Half of 24 is 12 for this segment, and both shares are cut down on their own, so 11 points
    // stand instead of 12.
    Open(Row(7));
    EXPECT_EQ(Layout().size(), 11u);
    EXPECT_EQ(Ahead(Layout()), 3);
    // The difficulty is static and would raise the counts in later tests.
    StageSelect::difficulty = Difficulty::easy;
}

TEST_F(StageLayout, EachSegmentStandsItsCratesBetweenItsEnds) {
    StageData row = Row(7);
    // Just the first segment's three crates are in the world on opening; the fourth belongs to the
    // second.
    row.segmentCrates = {3, 1};
    Open(row);
    std::vector<Ref<Unit>> crates;
    for (const Ref<Unit>& unit : World::FindComponents<Unit>()) {
        if (unit->Self().Name().starts_with("Crate")) crates.push_back(unit);
    }
    ASSERT_EQ(crates.size(), 3u);
    for (const Ref<Unit>& crate : crates) {
        EXPECT_GE(crate->Self().Position().x, 21);
        EXPECT_LE(crate->Self().Position().x, 124);
        EXPECT_EQ(crate->Self().Position().y, 0);
    }
}

TEST_F(StageLayout, ARunningStageStandsTheCratesOfItsOneSegmentAlongItsTrack) {
    StageData row = Row(7);
    row.stageType = StageType::running;
    // A single share and a single crate count, so this stage has one segment in place of the usual
    // two.
    row.segmentPercents = {0.4f};
    row.segmentCrates = {2};
    Open(row);
    const float end = StageSpawner::GetBoundaries().max.x;
    int crates = 0;
    for (const Ref<Unit>& unit : World::FindComponents<Unit>()) {
        if (!unit->Self().Name().starts_with("Crate")) continue;
        ++crates;
        EXPECT_GE(unit->Self().Position().x, 20);
        EXPECT_LE(unit->Self().Position().x, end);
    }
    EXPECT_EQ(crates, 2);
}

TEST_F(StageLayout, EveryEnemyOfAShortSegmentWaitsForTheRush) {
    // A length of 20 leaves no room for points ahead, which elsewhere stand at 20 or further; the
    // usual ten all wait.
    Open(Row(7, 20));
    EXPECT_EQ(Layout().size(), 10u);
    EXPECT_EQ(Ahead(Layout()), 0);
}

TEST_F(StageLayout, TheRushStartsNearTheEndAndCallsItsEnemiesOneASecond) {
    Open(Row(7));
    game.Run(3);  // No rush comes in the first seconds of a run.
    const float right = StageSpawner::GetBoundaries().max.x;
    // Thirteen short of the end is still too far and 12.4, used below, is near enough, so the two
    // places enclose the start of the rush.
    PlayerController::Instance()->Self().SetPosition({right - 13, 0, 0});
    game.Run(0.1);
    EXPECT_FALSE(StageSpawner::instance->InRush());
    // The points ahead are behind her now; only those that wait are left to the rush.
    for (const Ref<IndividualSpawner>& point : std::vector(StageSpawner::instance->PendingSpawners())) {
        if (point->DistanceTrigger() > 0) point->Spawn(true);
    }
    game.Run(0.1);
    ASSERT_EQ(StageSpawner::instance->PendingSpawners().size(), 7u);

    PlayerController::Instance()->Self().SetPosition({right - 12.4f, 0, 0});
    game.Run(0.1);
    EXPECT_TRUE(StageSpawner::instance->InRush());
    // The left boundary moves up to 25 before the end, closing the way back.
    EXPECT_FLOAT_EQ(StageSpawner::GetBoundaries().min.x, right - 25);
    // With the tenth above this is 1.05 s into the rush, so one enemy has been called; another
    // second brings the next.
    game.Run(0.95);
    EXPECT_EQ(StageSpawner::instance->PendingSpawners().size(), 6u);
    game.Run(1);
    EXPECT_EQ(StageSpawner::instance->PendingSpawners().size(), 5u);
    EXPECT_EQ(StageSpawner::instance->CurrentSegment(), 0);
}

TEST_F(StageLayout, ARushEndsOnceTheFieldIsClearAndNoCompanionAwaitsRescue) {
    Open(Row(7));
    game.Run(3);
    StageSpawner::instance->StartRoutine(StageSpawner::instance->Rush());
    game.RunUntil("the rush's last point", [] { return StageSpawner::instance->PendingSpawners().empty(); }, 20);
    // Stands for a companion still to be rescued, which should hold the rush open once the field
    // is clear.
    AllyController::rescueCount = 1;
    // KillAll reports an error as it runs, so the expectation has to be in place first.
    game.errors.Expect("kill all");
    GameController::instance->KillAll();
    game.Run(4);
    EXPECT_TRUE(StageSpawner::instance->InRush());
    EXPECT_EQ(StageSpawner::instance->CurrentSegment(), 0);
    AllyController::rescueCount = 0;
    // With the count back at zero the rush sees it within a tenth of a second and moves on to the
    // next segment.
    game.Run(0.1);
    EXPECT_FALSE(StageSpawner::instance->InRush());
    EXPECT_EQ(StageSpawner::instance->CurrentSegment(), 1);
}

// Starts the rush by hand and ends the run under it, once by a win and once by a defeat.
TEST_F(StageLayout, TheRushStopsCallingEnemiesOnceTheRunHasEnded) {
    for (const bool won : {true, false}) {
        Open(Row(7));
        game.Run(3);
        const RoutineHandle rush = StageSpawner::instance->StartRoutine(StageSpawner::instance->Rush());
        game.Run(1.5);
        ASSERT_TRUE(rush.IsRunning()) << won;
        const size_t waiting = StageSpawner::instance->PendingSpawners().size();
        // Points are still waiting, so the routine stops because the run ended and not because it
        // ran out of enemies.
        ASSERT_GT(waiting, 1u) << won;
        if (won) {
            StageSpawner::instance->Win();
        } else {
            GameController::instance->GameOver();
        }
        game.Run(3);
        EXPECT_FALSE(rush.IsRunning()) << won;
    }
}

TEST_F(StageLayout, KillAllPassesOnceOverTheEnemiesAndSparesThoseAlreadyDown) {
    Open(Row(7));
    for (const Ref<IndividualSpawner>& point : std::vector(StageSpawner::instance->PendingSpawners()))
        point->Spawn(true);
    game.Run(0.1);
    const std::vector<Ref<Unit>> enemies = GameController::Units(Alliance::enemy);
    ASSERT_GT(enemies.size(), 2u);
    // A body that stays listed at no health, as a boss's does while it falls.
    const Ref<Unit>& body = enemies.front();
    int deaths = 0;
    // Removes the usual reactions to its death, so the body stays in the enemy list; the counter
    // is then the sole subscriber.
    body->die.ClearAll();
    body->die.Subscribe(body, [&] { ++deaths; });
    // One point more than its health, to be sure that it reaches zero and dies once.
    body->AddHealth(-body->Health() - 1, "test");
    ASSERT_EQ(deaths, 1);
    game.errors.Expect("kill all");
    GameController::instance->KillAll();
    // A second death would show that KillAll had struck the fallen body again.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(GameController::Units(Alliance::enemy), std::vector{body});
}

TEST_F(StageLayout, AGoldRushCallsABearAtOnceOnAnEmptyFieldThenWaitsLongerForEachAliveUntilTheRunEnds) {
    StageData row = Row(7);
    row.stageType = StageType::gold;
    Open(row);
    game.Run(3);
    ASSERT_TRUE(GameController::Units(Alliance::enemy).empty());
    const RoutineHandle rush = StageSpawner::instance->StartRoutine(StageSpawner::instance->Rush());
    // Waits of a quarter second per bear alive: the second comes at 0.25 s, the third 0.5 s later.
    for (const auto& [seconds, alive] : {std::pair{0.1, 1u}, {0.3, 2u}, {0.5, 3u}}) {
        game.Run(seconds);
        EXPECT_EQ(GameController::Units(Alliance::enemy).size(), alive) << seconds;
    }
    StageSpawner::instance->Win();
    const size_t alive = GameController::Units(Alliance::enemy).size();
    game.Run(2);
    EXPECT_FALSE(rush.IsRunning());
    // The count may fall after the win but must not grow.
    EXPECT_LE(GameController::Units(Alliance::enemy).size(), alive);
}
