/*
 * Exercises the hero's dash on an opened stage: the burst, the loss and return of control, the
 * cooldown, its picture on the button and the space key. The fixture opens a stage and keeps the
 * hero and her DodgeController. Tests start a dash directly or by key, run game time and compare
 * position, layer and fill.
 */
#include <gtest/gtest.h>

#include "combat/movement/DodgeController.h"
#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "stages/StageFixture.h"
#include "stages/run/GameController.h"

namespace {

class Dash : public StageFixture {
protected:
    Dash() {
        Open(Row(3));
        hero = PlayerController::Instance();
        dodge = hero->GetComponent<DodgeController>();
    }

    float X() const { return hero->Self().Position().x; }

    Ref<PlayerController> hero;
    Ref<DodgeController> dodge;
};

}  // namespace

TEST_F(Dash, ABurstAlongTheFacingTakesControlAndPassesThroughBears) {
    const float start = X();
    dodge->Dash();
    EXPECT_FALSE(hero->Controlable());
    EXPECT_EQ(hero->Self().GetLayer(), Layer::Named("Dash"));
    game.Run(0.1);
    EXPECT_GT(X(), start + 0.5f) << "with no motion before, she dashes the way she faces";
    game.Run(0.25);
    // 0.35 s have passed since the dash began, and by now control, layer and velocity must all be
    // back.
    EXPECT_TRUE(hero->Controlable());
    EXPECT_EQ(hero->Self().GetLayer(), Layer::Named("Player"));
    EXPECT_EQ(hero->GetComponent<Rigidbody>()->Velocity(), Vec3(0));
    EXPECT_NEAR(X(), start + dodge->speed * dodge->duration, 0.3f);

    const float after = X();
    dodge->Dash();
    game.Run(0.3);
    EXPECT_NEAR(X(), after, 0.01f) << "a second dash waits out the cooldown";
    EXPECT_TRUE(hero->Controlable());
}

TEST_F(Dash, TheCooldownShrinksWithDodgeCdToNoLessThanThirtyPercent) {
    dodge->coolDown = 5;
    struct Case {
        const char* stats;
        float seconds;
    };
    for (const Case& test : {Case{"dodgeCD;0.2", 4}, Case{"dodgeCD;0.9", 1.5f}}) {
        // A dodgeCD of 0.2 takes a fifth off 5 s and leaves 4. A dodgeCD of 0.9 would leave 0.5,
        // but the floor of 30 percent holds it at 1.5.
        const StatusContainerData data = StatusContainer::ParseStatusData(test.stats).value();
        hero->statusContainer->CombineStatusData(data);
        EXPECT_NEAR(dodge->GetCoolDown(), test.seconds, 1e-4f) << test.stats;
        // Taking the stats back keeps one case's reduction out of the next.
        hero->statusContainer->SeperateStatusData(data);
    }
}

TEST_F(Dash, TheButtonShowsTheCooldownRunningOut) {
    ASSERT_TRUE(dodge->CDimage) << "the dash button's child CD";
    dodge->Dash();
    game.Run(0.05);
    EXPECT_GT(dodge->CDimage->FillAmount(), 0.9f);
    game.Run(dodge->GetCoolDown() / 2);
    EXPECT_NEAR(dodge->CDimage->FillAmount(), 0.5f, 0.05f);
    // One whole cooldown plus the first 0.05 s has now passed, so the fill must be exactly zero.
    game.Run(dodge->GetCoolDown() / 2);
    EXPECT_EQ(dodge->CDimage->FillAmount(), 0);
}

TEST_F(Dash, TheSpaceKeyDashesOnlyWhileTheStageRuns) {
    GameController::instance->Pause(true);
    game.PressKey(Key::space);
    // The dash time still holds its value from before any dash, so the key press was ignored.
    EXPECT_EQ(dodge->lastDash, -100) << "a paused stage's dash button lies under the pause window";
    GameController::instance->Pause(false);
    game.Run(0.1);
    game.PressKey(Key::space);
    EXPECT_GT(dodge->lastDash, 0);
}
