#include "platform/physics/Rigidbody.h"
#include "support/Game.h"

namespace {

class Crowds : public BareGameTest {
protected:
    Ref<Rigidbody> Walker(float x, float z = 0, const std::string& angles = "0 0 0") {
        return game
            .SpawnXml(fmt::format(R"(<Rigidbody name="Walker" position="{} 0 {}" rotation="{}" useGravity="false"
                                     freezePosition="y" freezeRotation="xyz">
                                     <CapsuleCollider radius="0.5" height="2" center="0 1 0" friction="0" /></Rigidbody>)",
                                  x, z, angles))
            ->GetComponent<Rigidbody>();
    }

    /// Both walk at each other for a second.
    void Close(const Ref<Rigidbody>& left, const Ref<Rigidbody>& right) {
        for (int frame = 0; frame < 60; ++frame, game.Step()) {
            left->SetVelocity({2, 0, 0});
            right->SetVelocity({-2, 0, 0});
        }
    }

    static float Gap(const Ref<Rigidbody>& one, const Ref<Rigidbody>& other) {
        return glm::distance(one->Self().Position(), other->Self().Position());
    }
};

}  // namespace

TEST_F(Crowds, UprightWalkersMeetWithoutPassingOrSinkingIntoEachOther) {
    const auto left = Walker(0);
    const auto right = Walker(1.5f);
    Close(left, right);
    EXPECT_GT(Gap(left, right), 0.9f) << "they stand off each other";
    EXPECT_LT(left->Self().Position().x, right->Self().Position().x) << "neither has gone through";
    EXPECT_FLOAT_EQ(left->Self().Position().y, 0);

    // Overlapping from the start, they are moved apart within a few steps, and stay where they were set apart.
    const auto one = Walker(10);
    const auto other = Walker(10.3f);
    game.Step(40);
    EXPECT_GT(Gap(one, other), 0.99f);
    const Vec3 settled = one->Self().Position();
    game.Step(30);
    EXPECT_LT(glm::distance(one->Self().Position(), settled), 0.01f) << "no speed is left over from the push";
}

TEST_F(Crowds, ACapsuleLyingDownStillMeetsOthersThroughTheGeneralRoutine) {
    const auto lying = Walker(0, 0, "0 0 90");
    const auto upright = Walker(2);
    Close(lying, upright);
    // Turned about its foot, its tip lies at its foot's x, and meets the other half a unit off its middle.
    EXPECT_GT(Gap(lying, upright), 0.3f);
    EXPECT_LT(lying->Self().Position().x, upright->Self().Position().x);
}
