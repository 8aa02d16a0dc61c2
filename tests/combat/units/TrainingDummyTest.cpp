/*
 * Plays the debug scene: the hero strikes the training dummy by key press, then the dummy is set
 * alight and, in another test, felled. What the player would see is read back from the scene, the
 * floating numbers through Numbers() and the effect marks through Shows().
 */
#include "app/debug/VovevControl.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/units/Unit.h"
#include "platform/text/WorldText.h"
#include "support/Game.h"

namespace {

class TrainingDummy : public testing::Test {
protected:
    TrainingDummy() { game.Run(1); }

    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (const Ref<WorldText>& text : World::FindComponents<WorldText>()) texts.push_back(text->Text());
        return texts;
    }

    static bool Shows(std::string_view name) {
        bool found = false;
        World::SceneRoot().Search(Inactive::skip, [&](SceneObject& object) {
            // The assignment is also the answer to the search: true ends it, so a later object
            // can't overwrite the find.
            return found = object.Name().starts_with(name);
        });
        return found;
    }

    Game game{{.firstScene = "Debug Scene"}};
    // Must stay below game: members are initialized in the order of their declaration, and this
    // lookup needs the scene that game loads.
    Ref<Unit> dummy = World::Find("Dummy")->GetComponent<Unit>();
};

}  // namespace

TEST_F(TrainingDummy, ASwingShowsItsNumberAndABurnTicksEverySecond) {
    const float full = dummy->Health();
    game.HoldKey(Key::right, 1.2);
    game.PressKey(Key::z);
    game.RunUntil("the blow lands", [&] { return dummy->Health() < full; }, 2);
    game.Step(4);
    ASSERT_EQ(Numbers().size(), 1);
    const float blow = full - dummy->Health();
    // The number drops the fraction, so a blow of 7.5 would show as 7.
    EXPECT_EQ(Numbers()[0], std::to_string(static_cast<int>(blow)));
    game.Screenshot("combat/dummy takes a blow");
    game.Run(1.2);
    EXPECT_TRUE(Numbers().empty()) << "the number has gone";

    const StatusContainerData torch = StatusContainer::ParseStatusData("burn;1;0.25;2").value();
    // Each tick takes 12 x 0.25 = 3, and two seconds hold two ticks, 6 in all.
    dummy->statusEffectController->ApplyStatusEffect(torch, 12);
    EXPECT_TRUE(Shows("burn")) << "the flame mark shows";
    const float before = dummy->Health();
    game.Run(1.05);
    EXPECT_FLOAT_EQ(dummy->Health(), before - 3);
    EXPECT_EQ(Numbers(), std::vector<std::string>{"3"});
    game.Screenshot("combat/dummy burns");
    game.Run(2);
    EXPECT_FLOAT_EQ(dummy->Health(), before - 6);
    EXPECT_FALSE(Shows("burn")) << "the mark goes with the burn";
}

TEST_F(TrainingDummy, AFallenDummyStandsUpAgain) {
    dummy->AddHealth(-1000, "Test Rig");
    EXPECT_FLOAT_EQ(dummy->Health(), 0);
    game.Run(1.1);
    EXPECT_FLOAT_EQ(dummy->Health(), dummy->GetMaxHealth());
    EXPECT_TRUE(dummy);
}
