/*
 * Drives the test rig of "Debug Scene" with keys, a tap and direct calls, and judges it by what
 * appears in the world: positions, animation states, log lines and the number of objects with a
 * given name. In each test the first ranged press only brings out the rifle, so shooting takes
 * another press after a pause.
 */
#include "app/debug/VovevControl.h"
#include "platform/animation/Animator.h"
#include "support/Game.h"

namespace {

class TestRig : public testing::Test {
protected:
    TestRig() { game.Run(1); }

    // Counts active objects whose names begin with `name`, so a suffix does not matter. Returning
    // false keeps the search going through the whole scene.
    int Count(const std::string& name) {
        int count = 0;
        World::SceneRoot().Search(Inactive::skip, [&](SceneObject& object) {
            count += object.Name().starts_with(name);
            return false;
        });
        return count;
    }

    bool DummyFlinches() { return World::Find("Dummy")->GetComponent<Animator>()->CurrentState(1).IsName("Hit"); }

    // Must stay above `rig`, whose initializer searches the world that the game has set up. The
    // constructor's one second runs after both.
    Game game{{.firstScene = "Debug Scene"}};
    Ref<VovevControl> rig = World::Find("Test Rig")->GetComponent<VovevControl>();
};

}  // namespace

TEST_F(TestRig, WalksSwingsAtTheDummyAndShootsIt) {
    const float start = rig->Self().Position().x;
    game.HoldKey(Key::right, 0.5);
    // Half a second covers 2 units, a speed of 4 per second.
    EXPECT_NEAR(rig->Self().Position().x - start, 2, 0.1);
    game.HoldKey(Key::left, 0.1);
    // Facing left is a negative horizontal scale.
    EXPECT_LT(rig->Self().LocalScale().x, 0);
    game.HoldKey(Key::right, 0.05);

    game.PressKey(Key::z);
    game.Step(10);
    EXPECT_TRUE(DummyFlinches());
    EXPECT_EQ(Count("Melee Hit"), 1);
    game.Screenshot("shell/test rig swing");

    game.PressKey(Key::x);
    EXPECT_EQ(rig->Weapon(), WeaponType::assaultRifle);
    game.Run(0.5);
    game.HoldKey(Key::x, 0.4);
    EXPECT_GE(Count("Shell"), 2);
    EXPECT_GE(Count("Bullet Hit"), 1);
    game.Screenshot("shell/test rig rifle");
    game.Run(2);
    // Shells go away by themselves within two seconds.
    EXPECT_EQ(Count("Shell"), 0);
}

TEST_F(TestRig, TheChoiceToolFindsEachChoiceAndWhatIsLeftAndShellsSayWhatTheyHit) {
    std::vector<std::string> lines;
    // The listener writes into the local `lines`, so it has to be removed before the test returns.
    // The checks in between are expectations, not assertions, so that a failure still reaches
    // `Unlisten`.
    const int listener = Log::Listen([&](const LogLine& line) { lines.push_back(line.message); });
    game.Tap("Choices");
    using testing::HasSubstr;
    EXPECT_THAT(lines, testing::Contains(HasSubstr("<choice,1>Zod")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("1 Zod did")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("2 The bear, obviously")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("Output string: Who ate the pie?\n")));

    game.PressKey(Key::x);
    game.Run(0.3);
    game.HoldKey(Key::x, 0.3);
    game.Run(1);
    EXPECT_THAT(lines, testing::Contains(HasSubstr("nubruk: Shell")));
    Log::Unlisten(listener);
}

TEST_F(TestRig, TheOnScreenTriggerShootsUntilItIsLetGo) {
    rig->RangedAttackPressed();
    EXPECT_EQ(rig->Weapon(), WeaponType::assaultRifle);
    game.Run(0.5);
    const int shells = Count("Shell");
    rig->RangedAttackPressed();
    game.Run(0.4);
    EXPECT_GE(Count("Shell"), shells + 2);
    rig->RangedAttackReleased();
    // Leaves time for what was under way at the release; the count taken next may then fall, as
    // shells vanish, but not rise.
    game.Run(0.3);
    const int afterRelease = Count("Shell");
    game.Run(0.4);
    EXPECT_LE(Count("Shell"), afterRelease);
}
