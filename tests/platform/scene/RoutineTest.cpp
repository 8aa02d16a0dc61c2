/*
 * Runs coroutines owned by a host probe and counts how often they resume as frames pass. The
 * fixture's coroutines share one counter, which lives in the fixture and so can still be written
 * after the host is destroyed.
 */
#include "support/Game.h"
#include "support/Probe.h"

namespace {

class RoutineLife : public BareGameTest {
protected:
    Routine Count(Wait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    Routine Fail() {
        co_await Wait::Frame();
        throw std::runtime_error("inner failure");
    }

    Routine Nest() {
        try {
            co_await Fail();
        } catch (const std::runtime_error&) {
            ++count;
        }
        // The first failure was caught and counted; this one escapes, so the count stays at 1 and
        // the routine ends.
        co_await Fail();
        ++count;
    }

    // The shared pointer is taken by value so that it lives in the coroutine's frame: a use count
    // back at 1 proves the frame was freed.
    Routine DestroyOwner(std::shared_ptr<int> held) {
        co_await Wait::Frame();
        host->Self().DestroyNow();
        count = *held;
        co_await Wait::Until([] { return true; });
        count = -1;
    }

    Ref<Probe> host = Probe::Make("Host");
    int count = 0;
};

}  // namespace

TEST_F(RoutineLife, EachWaitFollowsItsOwnClock) {
    struct Case {
        Wait wait;
        float timeScale;
        int turns;
    };
    // The first turn comes at the start itself, hence the extra one: 60 frames give 61. At half
    // speed a second holds five waits of 0.1, giving 6, and at scale 0 only frame and real-time
    // waits go on.
    for (const Case& each :
         {Case{Wait::Frame(), 0, 61}, Case{Wait::EndOfFrame(), 0, 61}, Case{Wait::Seconds(0), 1, 61},
          Case{Wait::Seconds(0.1f), 1, 11}, Case{Wait::Seconds(0.1f), 0.5f, 6}, Case{Wait::Seconds(0.1f), 0, 1},
          Case{Wait::RealSeconds(0.25f), 0, 5}, Case{Wait::PhysicsStep(), 1, 51}, Case{Wait::PhysicsStep(), 0, 1}}) {
        count = 0;
        Time::SetScale(each.timeScale);
        const RoutineHandle routine = host->StartRoutine(Count(each.wait));
        EXPECT_EQ(count, 1);
        game.Run(1);
        EXPECT_EQ(count, each.turns) << EnumName(each.wait.kind) << " at scale " << each.timeScale;
        routine.Stop();
    }
}

TEST_F(RoutineLife, DisablingSparesRoutinesAndDeactivatingSparesDelays) {
    const RoutineHandle routine = host->StartRoutine(Count(Wait::Frame()));
    int delayed = 0;
    host->Delay(0, [&] { ++delayed; });
    host->Delay(0.5f, [&] { ++delayed; });
    host->Delay(2, [&] { ++delayed; });
    EXPECT_EQ(delayed, 0);
    host->SetEnabled(false);
    game.Step(2);
    EXPECT_EQ(count, 3);

    host->Self().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(host->StartRoutine(Count(Wait::Frame())).IsRunning());
    game.Run(1);
    // About one second has passed, so the delays of 0 and 0.5 have fired, the latter while the
    // object was inactive. The one of 2 dies with its owner.
    host->Self().Destroy();
    game.Run(2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(delayed, 2);
}

TEST_F(RoutineLife, OneThatDestroysItsOwnerRunsToItsNextWaitAndIsFreed) {
    const auto held = std::make_shared<int>(7);
    host->StartRoutine(DestroyOwner(held));
    game.Step(3);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineLife, AnExceptionClimbsThroughNestedRoutinesAndEndsOnlyThem) {
    game.errors.Expect("inner failure");
    const RoutineHandle failing = host->StartRoutine(Nest());
    bool ready = false, woke = false;
    host->StartRoutine(Routines::After(Wait::Until([&] { return ready; }), [&] { woke = true; }));
    game.Step(3);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_FALSE(woke);
    ready = true;
    game.Step();
    EXPECT_TRUE(woke);
}
