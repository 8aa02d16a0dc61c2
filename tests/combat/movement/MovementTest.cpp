/*
 * Tests how Movement turns a direction into the body's velocity and facing, and how pauses, forced
 * running and slowing change that. The tests call Move and read the Rigidbody directly afterwards,
 * without stepping the game.
 */
#include "combat/movement/Movement.h"
#include "combat/units/FighterFixture.h"
#include "platform/physics/Rigidbody.h"

namespace {

class Walking : public FighterTest {
protected:
    Walking() {
        const Ref<Unit> fighter = Fighter(10);
        movement = fighter->GetComponent<Movement>();
        body = fighter->GetComponent<Rigidbody>();
        // Full speed is then reached within a single Move call; the slowing test turns this off
        // again.
        movement->instantAcc = true;
    }

    Ref<Movement> movement;
    Ref<Rigidbody> body;
};

}  // namespace

TEST_F(Walking, PausesAreCountedAndNeverGoBelowNone) {
    movement->SetPaused(true);
    movement->SetPaused(true);
    movement->SetPaused(false);
    EXPECT_TRUE(movement->Paused()) << "two pauses need two give-backs";
    movement->Move({1, 0, 0});
    EXPECT_EQ(body->Velocity(), Vec3(0)) << "a paused body does not steer";
    movement->SetPaused(false);
    // The count goes 2, 1, 0 and stays at 0. If this extra call took it to -1, the next pause
    // would only bring it back to 0 and the body would not count as paused.
    movement->SetPaused(false);
    EXPECT_FALSE(movement->Paused());
    movement->SetPaused(true);
    EXPECT_TRUE(movement->Paused()) << "a give-back at none kept the count at none";
}

TEST_F(Walking, AForcedRunKeepsGoingRightAndOnlySteersAcross) {
    movement->forceRun = true;
    movement->Move({-1, 0, 0.5f});
    EXPECT_NEAR(body->Velocity().x, 1.5f * movement->speed, 1e-4f) << "the stick held left still runs right";
    // The depth input of 0.5 gives the full 1.5 times speed, not 0.75 times, so its size does not
    // scale the result here.
    EXPECT_NEAR(body->Velocity().z, 1.5f * movement->speed, 1e-4f) << "the depth part alone steers";
    EXPECT_NEAR(movement->Self().LocalAngles().y, 0, 1e-3f) << "and she does not turn";
}

TEST_F(Walking, ABodySlowedToNothingStandsInsteadOfDrifting) {
    movement->instantAcc = false;
    movement->Move({1, 0, 0});
    ASSERT_GT(body->Velocity().x, 0);
    // The body is already moving when the multiplier drops, so the next Move has to clear the old
    // velocity too.
    movement->speedMultiplier = -0.2f;
    movement->Move({1, 0, 0});
    EXPECT_EQ(body->Velocity(), Vec3(0));
}

TEST_F(Walking, TheLastDirectionOfMotionFallsBackOnTheFacing) {
    EXPECT_EQ(movement->GetDir(true), Vec3(0));
    EXPECT_NEAR(glm::distance(movement->GetDir(false), Vec3(1, 0, 0)), 0, 1e-4f);
    // The input has length 2, yet the direction read back below has length 1.
    movement->Move({-2, 0, 0});
    movement->Move(Vec3(0));
    EXPECT_NEAR(glm::distance(movement->GetDir(false), Vec3(-1, 0, 0)), 0, 1e-4f) << "standing keeps the last";
    EXPECT_NEAR(movement->Self().LocalAngles().y, 180, 1e-3f) << "she faces left";
}
