#include "platform/physics/Rigidbody.h"
#include "support/Game.h"

namespace {

class Crowds : public BareGameTest {
protected:
    Ref<Rigidbody> Walker(float x, float z = 0, const std::string& angles = "0 0 0",
                          const std::string& layer = "Default") {
        return game
            .SpawnXml(fmt::format(R"(<Rigidbody name="Walker" position="{} 0 {}" rotation="{}" layer="{}"
                                     useGravity="false" freezePosition="y" freezeRotation="xyz">
                                     <CapsuleCollider radius="0.5" height="2" center="0 1 0" friction="0" /></Rigidbody>)",
                                  x, z, angles, layer))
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

// Pairs standing at all manner of places, so that some straddle the lines of the grid that finds them.
TEST_F(Crowds, EveryOverlappingPairIsPushedApartAtOnceWhereverItStands) {
    std::vector<std::pair<Ref<Rigidbody>, Ref<Rigidbody>>> pairs;
    for (int index = 0; index < 16; ++index) {
        const float x = 3.1f * index - 20, z = 0.37f * index - 3;
        pairs.emplace_back(Walker(x, z), Walker(x + 0.6f, z + 0.3f));
    }
    game.Step(2);
    for (const auto& [one, other] : pairs) EXPECT_GT(Gap(one, other), 0.68f) << one->Self().Position().x;
}

TEST_F(Crowds, LayersThatPassThroughEachOtherStayWhereTheyStand) {
    const auto dashing = Walker(0, 0, "0 0 0", "Dash");
    const auto enemy = Walker(0.3f, 0, "0 0 0", "Enemy");
    const auto alsoDashing = Walker(10, 0, "0 0 0", "Dash");
    const auto player = Walker(10.3f, 0, "0 0 0", "Player");
    game.Step(30);
    EXPECT_NEAR(Gap(dashing, enemy), 0.3f, 1e-4f);
    EXPECT_GT(Gap(alsoDashing, player), 0.99f) << "a dashing one still meets the rest";
}

// Turned about its foot, the lying one's tip lies at its foot's x, and meets the other half a unit off its middle.
TEST_F(Crowds, ACapsuleLyingDownStillMeetsOthersThroughTheGeneralRoutine) {
    const auto lying = Walker(0, 0, "0 0 90");
    const auto upright = Walker(2);
    Close(lying, upright);
    EXPECT_GT(Gap(lying, upright), 0.3f);
    EXPECT_LT(lying->Self().Position().x, upright->Self().Position().x);

    // One that stood in the crowd and is laid down while it overlaps another leaves the crowd, and is pushed out.
    const auto laid = Walker(10);
    const auto other = Walker(10.2f);
    game.Step(2);
    laid->Self().SetAngles({0, 0, 90});
    game.Step(60);
    EXPECT_GT(Gap(laid, other), 0.45f);
}

// The ground holds a walker straight up, so that however long it walks it never drifts aside, and a wall turned about
// the upright stops it along the wall's face and lets it slide on.
TEST_F(Crowds, WalkTheGroundStraightAndStopAtAWallAlongItsFace) {
    game.SpawnXml(R"(<BoxCollider name="Ground" layer="Ground" size="400 2 40" center="0 -1 0" />)");
    const Ref<SceneObject> wall = game.SpawnXml(
        R"(<BoxCollider name="Wall" position="20 0 0" rotation="0 30 0" size="2 6 40" center="0 3 0" />)");
    const auto walker = Walker(0, 0.37f);
    for (int frame = 0; frame < 300; ++frame, game.Step()) walker->SetVelocity({2, 0, 0});
    EXPECT_EQ(walker->Self().Position().z, 0.37f);
    EXPECT_EQ(walker->Self().Position().y, 0);

    for (int frame = 0; frame < 450; ++frame, game.Step()) walker->SetVelocity({2, 0, 0});
    const Vec3 atTheWall = wall->ToLocal(walker->Self().Position());
    EXPECT_NEAR(atTheWall.x, -1.5f, 0.01f) << "its radius off the face";
    EXPECT_GT(walker->Self().Position().z, 2) << "slid along the face";
}

// Friction takes as much of a slide as the ground bears of the weight, and no more than the slide: it stops there.
TEST_F(Crowds, SlideToAStopByTheFrictionOfTheGroundOnceTheyHaveFallenOntoIt) {
    game.SpawnXml(R"(<BoxCollider name="Ground" layer="Ground" size="400 2 40" center="0 -1 0" friction="1" />)");
    const Ref<Rigidbody> slider = game.SpawnXml(R"(<Rigidbody position="0 2 0" freezeRotation="xyz">
        <CapsuleCollider radius="0.5" height="2" center="0 1 0" friction="0.5" /></Rigidbody>)")
                                      ->GetComponent<Rigidbody>();
    game.Run(1);
    EXPECT_NEAR(slider->Self().Position().y, 0, 1e-3f) << "it rests on the ground, not in it";
    slider->SetVelocity({3, 0, 0});
    game.Run(0.4);
    EXPECT_NEAR(slider->Velocity().x, 3 - 0.5f * 9.81f * 0.4f, 0.1f);
    game.Run(1);
    EXPECT_NEAR(slider->Velocity().x, 0, 1e-4f);
    EXPECT_NEAR(slider->Self().Position().x, 3 * 3 / (2 * 0.5f * 9.81f), 0.1f);
}

// The crowd's members are sought apart from the other bodies: a ball rolled at one that stands still, and a walker
// walking at a post, still meet, whichever of the two moves.
TEST_F(Crowds, OthersMeetAMemberWhicheverOfThemMoves) {
    const auto standing = Walker(0);
    const Ref<Rigidbody> ball = game.SpawnXml(R"(<Rigidbody position="3 1 0" useGravity="false" freezePosition="y">
        <SphereCollider radius="0.5" friction="0" /></Rigidbody>)")
                                    ->GetComponent<Rigidbody>();
    for (int frame = 0; frame < 120; ++frame, game.Step()) ball->SetVelocity({-2, 0, 0});
    EXPECT_GT(ball->Self().Position().x - standing->Self().Position().x, 0.9f) << "the ball does not pass through";
    EXPECT_LT(standing->Self().Position().x, -0.5f) << "it pushes the walker";

    game.SpawnXml(R"(<SphereCollider name="Post" position="10 1 0" radius="0.5" />)");
    const auto walker = Walker(7);
    for (int frame = 0; frame < 120; ++frame, game.Step()) walker->SetVelocity({2, 0, 0});
    EXPECT_LT(walker->Self().Position().x, 9.1f) << "the walker stops at the post";
}
