/*
 * Drives bodies, triggers, casts and timed destruction through whole game frames and checks where
 * things end up and what they felt. The fixture lays a frictionless floor whose top is at y 0, and
 * the tests spawn their objects from XML onto or above it. Contacts reach a Feeler as callbacks,
 * which it keeps as lines of text in the order they came, and a test takes those lines away to
 * compare them. Speeds turn into distances at 60 frames to the second.
 */
#include "platform/physics/ParentConstraint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLoop.h"
#include "platform/physics/Rigidbody.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Feeler final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { felt.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { felt.push_back("exit " + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override { felt.push_back("hit " + collision.other->Name()); }

    std::vector<std::string> felt;
};
REGISTER_TYPE(Feeler);

class Bodies : public BareGameTest {
protected:
    Bodies() {
        game.SpawnXml(R"(<BoxCollider name="Floor" layer="Ground" size="200 2 200" center="0 -1 0" friction="0"/>)");
    }

    // The object's origin is at its feet: the capsule's centre is a unit above it, so at y 0 the
    // body stands on the floor.
    Ref<Rigidbody> Fighter(const std::string& name, const std::string& layer, float x) {
        return game
            .SpawnXml(fmt::format(R"(<Rigidbody name="{}" layer="{}" position="{} 0 0">
            <CapsuleCollider center="0 1 0"/><Feeler/></Rigidbody>)",
                                  name, layer, x))
            ->GetComponent<Rigidbody>();
    }

    // The speed is set anew before each step, so what a contact took from it in one frame does not
    // slow the next. The body is halted at the end, so that the next phase of a test starts from
    // rest.
    void Walk(const Ref<Rigidbody>& body, float speed, int frames) {
        for (int frame = 0; frame < frames; ++frame, game.Step()) body->SetVelocity({speed, 0, 0});
        body->SetVelocity(Vec3(0));
    }

    // Takes the lines and leaves the list empty, so a second call tells only what came since. The
    // object must carry a Feeler, for the component is used unchecked.
    static std::vector<std::string> Felt(const SceneObject& object) {
        return std::exchange(object.GetComponent<Feeler>()->felt, {});
    }
};

}  // namespace

TEST_F(Bodies, FallRestAndStayUpWithoutTheirCollider) {
    const auto bear = Fighter("Bear", "Enemy", 0);
    bear->Self().SetPosition({0, 3, 0});
    bear->Self().SetLocalAngles({0, 180, 0});
    game.Run(2);
    EXPECT_NEAR(bear->Self().Position().y, 0, 0.05f);
    EXPECT_THAT(Felt(bear->Self()), testing::Contains("hit Floor"));
    bear->GetComponent<Collider>()->SetEnabled(false);
    bear->AddForce({2, 0, 0}, ForceMode::impulse);
    game.Run(1);
    // An impulse of 2 carries the body 2 units in the second, as the floor has no friction. The
    // distance covers the height too: a second of free fall would put it almost 5 units down.
    EXPECT_LT(glm::distance(bear->Self().Position(), Vec3(2, 0, 0)), 0.06f);
    EXPECT_NEAR(bear->Self().Right().x, -1, 1e-4f);
}

// Without obstacles the first walk would end at 5 and the second at 12. The bear at 3 stops the
// hero at 2, two radii of 0.5 away. On the Dash layer the hero passes the bear and stops at 6.5, a
// radius off the moved wall's face at 7. With that wall ignored, the last walk covers its full 5
// units.
TEST_F(Bodies, LayersIgnoredPairsAndMovedWallsDecideWhoPasses) {
    const auto hero = Fighter("Hero", "Player", 0);
    Fighter("Bear", "Enemy", 3)->SetKinematic(true);
    const auto wall = game.SpawnXml(R"(<BoxCollider name="Wall" position="20 0 0" size="2 20 20"/>)");
    Walk(hero, 5, 60);
    EXPECT_NEAR(hero->Self().Position().x, 2, 0.1f);

    wall->SetPosition({8, 0, 0});
    hero->Self().SetLayer(Layer::Named("Dash"));
    Walk(hero, 5, 120);
    EXPECT_NEAR(hero->Self().Position().x, 6.5f, 0.1f);

    wall->GetComponent<Collider>()->IgnoreCollision(*hero->GetComponent<Collider>());
    Walk(hero, 5, 60);
    EXPECT_NEAR(hero->Self().Position().x, 11.5f, 0.2f);
}

TEST_F(Bodies, TriggersNoticeSpawnsJumpsAndResizing) {
    const auto hero = Fighter("Hero", "Player", 0);
    hero->SetKinematic(true);
    const auto zone = game.SpawnXml(R"(<BoxCollider name="Zone" isTrigger="true" size="4"><Feeler/></BoxCollider>)");
    // Felt empties the record each time, so a check sees just what its own change caused, and
    // ElementsAre also fails on a repeated call.
    const auto after = [&](const std::function<void()>& change) {
        change();
        game.Step(4);
        return Felt(*zone);
    };
    EXPECT_THAT(after([] {}), ElementsAre("enter Hero"));
    EXPECT_THAT(Felt(hero->Self()), ElementsAre("enter Zone"));
    EXPECT_THAT(after([&] { hero->Self().SetPosition({10, 0, 0}); }), ElementsAre("exit Hero"));
    // The jump from 10 to -10 leads right across the zone, yet setting a position is no movement
    // through what lies between, so nothing is felt.
    EXPECT_THAT(after([&] { hero->Self().SetPosition({-10, 0, 0}); }), IsEmpty());
    EXPECT_THAT(after([&] { zone->GetComponent<BoxCollider>()->SetSize({30, 4, 4}); }), ElementsAre("enter Hero"));
    EXPECT_THAT(after([&] { hero->SetDetectCollisions(false); }), ElementsAre("exit Hero"));
    EXPECT_THAT(after([&] { hero->SetDetectCollisions(true); }), ElementsAre("enter Hero"));
    EXPECT_THAT(after([&] { hero->Self().DestroyNow(); }), IsEmpty());
}

// At 600 units a second the shot covers 10 units a frame and is past both fighters at once. The
// far one is spawned first, so that the order of spawning cannot pass for the order of distance.
TEST_F(Bodies, AFastShotMeetsWhatItCrossesNearestFirst) {
    Fighter("Far", "Enemy", 9);
    Fighter("Near", "Enemy", 6);
    const auto shot = game.SpawnXml(R"(<Rigidbody name="Shot" position="0 1 0" useGravity="false">
        <SphereCollider radius="0.05" isTrigger="true"/><Feeler/></Rigidbody>)");
    shot->GetComponent<Rigidbody>()->SetVelocity({600, 0, 0});
    game.Step(2);
    EXPECT_THAT(Felt(*shot), ElementsAre("enter Near", "enter Far"));
}

TEST_F(Bodies, CastsGiveEveryHitOnTheirLayersWhereObjectsStandNow) {
    Fighter("Far", "Enemy", 8);
    Fighter("Inside", "Enemy", 0.2f);
    Fighter("Friend", "Player", 2);
    Fighter("Aside", "Enemy", 30)->Self().SetPosition({4, 0, 1.2f});
    const LayerMask enemies = LayerMask::Named({"Enemy"});
    const auto listed = [](const std::vector<CastHit>& hits) {
        std::vector<std::string> lines;
        for (const CastHit& hit : hits) lines.push_back(fmt::format("{} {:.1f}", hit.collider->Name(), hit.distance));
        return lines;
    };
    // The direction has length 2, yet Far is 7.5 away, its place at 8 less the radius: distances
    // are in world units. A cast that starts within a collider reports it at 0.
    EXPECT_THAT(listed(Physics::RaycastAll({0, 1, 0}, {2, 0, 0}, 10, enemies)), ElementsAre("Inside 0.0", "Far 7.5"));
    // Aside is 1.2 off the path and the radii add up to 1.5, so they touch 0.9 before its middle,
    // at 3.1. Far would be met at 6.5, beyond the reach of 6.
    EXPECT_THAT(listed(Physics::SphereCastAll({0, 1, 0}, 1, {1, 0, 0}, 6, enemies)),
                ElementsAre("Inside 0.0", "Aside 3.1"));
    EXPECT_EQ(Physics::OverlapSphere({6, 1, 0}, 2, enemies).size(), 2u);
    EXPECT_NEAR(Physics::Raycast({50, 5, 0}, {0, -1, 0}, 9, LayerMask::All())->distance, 5, 0.01f);
}

TEST_F(Bodies, AreDrawnAtAnEvenPaceBetweenSteps) {
    const auto body = game.SpawnXml(R"(<Rigidbody useGravity="false" freezePosition="z" freezeRotation="xy"/>)")
                          ->GetComponent<Rigidbody>();
    body->AddForce({6, 0, 9}, ForceMode::velocityChange);
    body->AddTorque({1, 1, 0.1f}, ForceMode::impulse);
    game.Step(2);
    for (int frame = 2; frame < 12; ++frame, game.Step()) {
        const Vec3 stepped = body->Self().Position();
        // At speed 6 a frame adds 0.1, and the picture trails by 0.12, which is 0.02 seconds:
        // frame 2 shows 0.08. The drawn place holds only inside the callback, as the next check
        // shows.
        PhysicsLoop::Interpolate([&] { EXPECT_NEAR(body->Self().Position().x, frame * 0.1f - 0.12f, 1e-3f); });
        EXPECT_EQ(body->Self().Position(), stepped);
    }
    EXPECT_EQ(body->Self().Position().z, 0);
    EXPECT_LT(glm::distance(body->Self().Angles(), Vec3(0, 0, glm::degrees(0.2f))), 0.1f);
}

TEST_F(Bodies, AConstrainedBodyRidesAlongAndATimedOneIsDestroyedOnGameTime) {
    const auto boat = game.SpawnXml(R"(<Object name="Boat" position="2 0 0" rotation="0 90 0" />)");
    const auto rider = game.SpawnXml(R"(<Rigidbody name="Rider" useGravity="false" isKinematic="true">
        <SphereCollider /><ParentConstraint offset="1 0 0" /></Rigidbody>)");
    rider->GetComponent<ParentConstraint>()->SetSource(boat);
    game.Step();
    // The offset is turned with the boat: a quarter turn about the upright takes 1 along x to -1
    // along z.
    EXPECT_LT(glm::distance(rider->Position(), Vec3(2, 0, -1)), 1e-4f);
    boat->SetPosition({5, 3, 0});
    game.Step();
    EXPECT_LT(glm::distance(rider->Position(), Vec3(5, 3, -1)), 1e-4f);
    EXPECT_LT(glm::distance(rider->Angles(), Vec3(0, 90, 0)), 1e-3f);

    rider->DestroyAfter(0.5f);
    Time::SetScale(0);
    game.Run(1);
    EXPECT_TRUE(rider) << "A paused game does not count down";
    Time::SetScale(1);
    game.Run(0.45);
    EXPECT_TRUE(rider);
    game.Run(0.1);
    EXPECT_FALSE(rider);
    EXPECT_TRUE(Physics::OverlapSphere({5, 3, -1}, 0.1f, LayerMask::All()).empty());
}
