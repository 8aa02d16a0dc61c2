/*
 * Moves one object with tweens and compares its pose after known stretches of time. Slide is
 * linear, so the expected positions can be worked out by hand, and the shared counter tells which
 * ways of ending a tween call back.
 */
#include "platform/scene/Tweens.h"
#include "support/Game.h"

namespace {

class Tweening : public BareGameTest {
protected:
    Tween Slide(float to, float duration) { return Tweens::Move(*object, Axis::x, to, duration).SetEase(Ease::linear); }
    float X() const { return object->Position().x; }

    Ref<SceneObject> object = SceneObject::Create("Mover");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

}  // namespace

TEST_F(Tweening, AxesMoveIndependentlyOnTheirOwnClocks) {
    // Speed based, the 5 is units per second, so the way takes 2 seconds. One real second at half
    // scale is 0.5 game seconds, hence 2.5.
    Slide(10, 5).SetSpeedBased().OnComplete(count);
    Tweens::Move(*object, Axis::y, 4, 1).SetRealTime().SetDelay(0.5f);
    Time::SetScale(0.5f);
    game.Run(1);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    EXPECT_NEAR(object->Position().y, 3, 1e-3f);
    game.Run(3);
    EXPECT_EQ(object->Position(), Vec3(10, 4, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, TheWaysToEndOneDifferInValueAndCallback) {
    Slide(1, 1).OnComplete(count);
    // Killing leaves the value and stays silent, completing with skip jumps to the end silently,
    // and Kill(true) jumps and calls back.
    Tween::KillAll(object);
    Slide(2, 1).OnComplete(count);
    Tween::CompleteAll(object, Callbacks::skip);
    EXPECT_EQ(std::pair(X(), calls), std::pair(2.0f, 0));
    Slide(3, 1).OnComplete(count).Kill(true);
    EXPECT_EQ(std::pair(X(), calls), std::pair(3.0f, 1));
    Slide(4, 0).OnComplete([&] { Slide(5, 0); });
    game.Step(2);
    EXPECT_EQ(X(), 5);

    const Tween orphan = Slide(6, 0.1f).OnComplete(count);
    object->DestroyNow();
    game.Run(1);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, LoopsPauseAndRewind) {
    const Tween swing = Slide(8, 0.5f).From(4.0f).SetLoops(Tween::endless, Loop::yoyo).OnLoop(count);
    EXPECT_EQ(X(), 4);
    game.Run(0.75);
    // Completing an endless tween leaves it where it is: halfway back from 8 to 4, at 6.
    swing.Complete();
    swing.Pause();
    game.Run(1);
    EXPECT_NEAR(X(), 6, 1e-3f);
    // Half a second at double speed carries it from 0.75 to 1.75, past the loop ends at 1 and 1.5,
    // which makes three calls with the first.
    swing.SetTimeScale(2).Play();
    game.Run(0.5);
    EXPECT_EQ(calls, 3);
    swing.Rewind();
    game.Step();
    EXPECT_EQ(X(), 4);
}

TEST_F(Tweening, RotationTakesTheShortWayAndAShakeComesToRest) {
    object->SetLocalAngles({0, 0, 350});
    object->SetLocalPosition({3, 0, 0});
    // From 350 to 30 the short way is 40 degrees through 360, so half a second ends at 370, that
    // is 10.
    Tweens::Rotate(*object, {0, 0, 30}, 1).SetEase(Ease::linear);
    Tweens::ShakePosition(*object, {.strength = {2, 2, 0}});
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame, game.Step())
        farthest = std::max(farthest, glm::distance(object->Position(), Vec3(3, 0, 0)));
    EXPECT_NEAR(object->LocalAngles().z, 10, 0.01f);
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(1), testing::Le(2.01f)));
    game.Run(1);
    EXPECT_EQ(object->Position(), Vec3(3, 0, 0));
}

TEST_F(Tweening, APunchKicksOutSwingsBackByItsElasticityAndComesToRest) {
    object->SetLocalScale(Vec3(2));
    Tweens::PunchScale(*object, {1, 1, 0}, 0.5f, 10, 0.5f);
    float highest = 2;
    float lowest = 2;
    for (int frame = 0; frame < 40; ++frame, game.Step()) {
        highest = std::max(highest, object->LocalScale().x);
        lowest = std::min(lowest, object->LocalScale().x);
        // The punch has no z part, so z must stay exact in every frame.
        ASSERT_EQ(object->LocalScale().z, 2);
    }
    EXPECT_THAT(highest, testing::AllOf(testing::Gt(2.85f), testing::Le(3)));
    EXPECT_THAT(lowest, testing::AllOf(testing::Ge(1.6f), testing::Lt(1.9f)));
    EXPECT_EQ(object->LocalScale(), Vec3(2));
}
