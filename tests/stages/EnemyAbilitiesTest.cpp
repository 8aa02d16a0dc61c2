/*
 * Puts single enemies and companions beside the hero and checks what their special behaviour does
 * to positions, velocities, health and pickups. The fixture opens a stage whose row asks for no
 * enemies and keeps the hero. Each case spawns a template at an offset from her, then advances the
 * game by frames, by seconds or until a condition holds within a limit. A Ref doubles as a life
 * check: it turns false once its object is destroyed, which is how thefts and rescues are seen.
 */
#include "combat/movement/Movement.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "stages/StageFixture.h"
#include "stages/enemies/AllyController.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/enemies/JiangshiJump.h"
#include "stages/enemies/OneWayShield.h"
#include "stages/enemies/RobberBearController.h"
#include "stages/enemies/RollingAttack.h"

namespace {

class EnemyAbilities : public StageFixture {
protected:
    // The enemy count is cleared before the stage opens, so a case deals only with what it spawns.
    // The hero is fetched after Open, once the stage has her.
    EnemyAbilities() {
        StageData row = Row(3);
        row.enemyCount = 0;
        Open(row);
        hero = PlayerController::Instance()->unit;
    }

    // The offset is added to the hero's position at the moment of the call, so {6, 0, 0} is six
    // units to her right. The spawned object is not moved along when she moves later.
    Ref<SceneObject> SpawnEnemy(const std::string& id, Vec3 offset) const {
        return Spawn(Assets::Load<SceneObject>("templates/enemies/" + id), hero->Self().Position() + offset);
    }

    // Returns the component and not the object, so a case can set the gold or the item id before
    // the next step runs.
    Ref<Pickable> Drop(const std::string& pickup, Vec3 offset) const {
        return Spawn(Assets::Load<SceneObject>("templates/pickups/" + pickup), hero->Self().Position() + offset)
            ->GetComponent<Pickable>();
    }

    Ref<Unit> hero;
};

}  // namespace

TEST_F(EnemyAbilities, ARollerBowlsPastTheHeroThreeTimesThenEndsOnHerAndWaits) {
    const Ref<SceneObject> roller = SpawnEnemy("roller_bear", {6, 0, 0});
    const Ref<RollingAttack> roll = roller->GetComponent<RollingAttack>();
    // A high speed lets three rolls of up to 50 units each, with the rests between them, fit into
    // the 480 frames watched below.
    roll->speed = 100;
    const float heroX = hero->Self().Position().x;
    std::vector<float> stops;
    float lastX = roller->Position().x;
    int still = 0;
    // Watch where it comes to rest between the rolls of its series.
    for (int frame = 0; frame < 60 * 8 && stops.size() < 3; ++frame) {
        game.Step();
        const float x = roller->Position().x;
        // A rest counts on the third still frame in a row, and only while the series is on, so
        // standing before the first roll is not taken for a stop. Comparing with == 3 records a
        // long rest once, and the half-unit test drops a second halt at the same place.
        if (std::abs(x - lastX) < 1e-4f && roll->Rolling()) {
            if (++still == 3 && (stops.empty() || std::abs(stops.back() - x) > 0.5f)) stops.push_back(x);
        } else {
            still = 0;
        }
        lastX = x;
    }
    ASSERT_EQ(stops.size(), 3u);
    // The roller starts 6 units right of her and overshoots by 25 each time: it stops at -25, +25
    // and -25 from her, and so passes her three times.
    EXPECT_NEAR(stops[0], heroX - 25, 0.5f);
    EXPECT_NEAR(stops[1], heroX + 25, 0.5f);
    EXPECT_NEAR(stops[2], heroX - 25, 0.5f);
    // The last roll starts 25 units left of her and ends on her own x instead of beyond it.
    game.RunUntil("the series' end", [&] { return !roll->Rolling(); }, 3);
    EXPECT_NEAR(roller->Position().x, heroX, 0.5f);
    // The next series waits the cooldown.
    game.Run(2.5);
    // Still false after 2.5 seconds and true within one more, which puts the wait between 2.5 and
    // 3.5 seconds.
    EXPECT_FALSE(roll->Rolling());
    game.RunUntil("the next series", [&] { return roll->Rolling(); }, 1);
}

TEST_F(EnemyAbilities, ARollerKilledMidSeriesStopsWithItsReachAndFootingRestored) {
    const Ref<SceneObject> roller = SpawnEnemy("roller_bear", {6, 0, 0});
    const Ref<RollingAttack> roll = roller->GetComponent<RollingAttack>();
    const Ref<Unit> unit = roller->GetComponent<Unit>();
    const Ref<Weapon> weapon = roller->GetComponent<WeaponController>()->weapon;
    // Copied as a number before the roll starts, because the roll overwrites the radius in this
    // same weaponData.
    const float reach = weapon->weaponData->radius;
    game.RunUntil("a roll", [&] { return roll->Rolling(); }, 4);
    game.Run(0.1);
    EXPECT_FLOAT_EQ(unit->knockbackResist, 1);
    EXPECT_FLOAT_EQ(weapon->weaponData->radius, roll->radius);
    // Takes exactly the health it has left. No step follows before the next three checks, so the
    // roll must be broken off and its values restored within this call.
    unit->AddHealth(-unit->Health(), "test");
    EXPECT_FALSE(roll->Rolling());
    EXPECT_FLOAT_EQ(unit->knockbackResist, 0);
    EXPECT_FLOAT_EQ(weapon->weaponData->radius, reach);
    const float x = roller->Position().x;
    game.Run(0.5);
    EXPECT_FLOAT_EQ(roller->Position().x, x) << "a dead roller rolls no further";
}

TEST_F(EnemyAbilities, AGuardStandsBehindItsLidForThreeSecondsAndRaisesItOnlyWhenItsBashIsReady) {
    const Ref<SceneObject> guard = SpawnEnemy("shield_bear", {9, 0, 0});
    const Ref<OneWayShield> shield = guard->GetComponent<OneWayShield>();
    const Ref<Unit> unit = guard->GetComponent<Unit>();
    const Ref<Weapon> bash = guard->GetComponent<WeaponController>()->weapon;
    // A last attack set 1000 seconds ahead keeps the bash unready through the whole six-second
    // run.
    bash->lastAttack = Time::Now() + 1000;
    game.Run(6);
    EXPECT_FALSE(shield->Raised()) << "a weapon that is never ready never raises it";

    // A last attack far in the past makes the bash ready at once, so the lid should rise within a
    // second.
    bash->lastAttack = -9999;
    game.RunUntil("the lid", [&] { return shield->Raised(); }, 1);
    const float raised = Time::Now();
    EXPECT_FLOAT_EQ(unit->defense, 0.8f);
    EXPECT_FLOAT_EQ(unit->knockbackResist, 0.8f);
    const float full = unit->Health();
    unit->AddHealth(-10, "test");
    // A defense of 0.8 lets a fifth of the damage through: 10 * (1 - 0.8) = 2.
    EXPECT_FLOAT_EQ(unit->Health(), full - 2);
    game.RunUntil("the lid lowered", [&] { return !shield->Raised(); }, 4);
    EXPECT_NEAR(Time::Now() - raised, 3, 0.05f);
    EXPECT_FLOAT_EQ(unit->defense, 0);
    const float lowered = Time::Now();
    // Meanwhile it bashes, so the lid waits for a moment when the bash is ready.
    game.RunUntil("the lid again", [&] { return shield->Raised(); }, 8);
    // Only a lower bound: five seconds must pass after lowering, and the guard's own bashes can
    // push the next raise later still.
    EXPECT_GE(Time::Now() - lowered, 5);
    EXPECT_TRUE(bash->Ready());
}

TEST_F(EnemyAbilities, AFuseBearGoesOffByTheHeroUnlessItFallsFirst) {
    const float full = hero->Health();
    const Ref<SceneObject> early = SpawnEnemy("kamikaze_bear", {1.2f, 0, 0});
    // The warning circle appearing is the sign that the charge is lit. The bear has to fall after
    // this point and before the blast for the case to mean anything.
    game.RunUntil("a lit charge", [&] { return bool(World::Find("Circle Warn")); }, 3);
    early->GetComponent<Unit>()->AddHealth(-1000, "test");
    game.Run(1.5);
    EXPECT_FLOAT_EQ(hero->Health(), full) << "a fuse bear beaten before its blast does not go off";

    const Ref<SceneObject> late = SpawnEnemy("kamikaze_bear", {1.2f, 0, 0});
    const Ref<Unit> bear = late->GetComponent<Unit>();
    // The health read at the top still serves here, because the first bear was just shown to have
    // done no damage.
    game.RunUntil("the blast", [&] { return hero->Health() < full; }, 4);
    // Exactly 5 must be missing on the frame of the blast, so a second hit from the same blast
    // would fail here.
    EXPECT_FLOAT_EQ(hero->Health(), full - 2.5f * 2) << "the blast hits as the bear's own weapon, at its strength";
    EXPECT_FLOAT_EQ(bear->Health(), 0) << "and the bear is spent";
}

TEST_F(EnemyAbilities, AHopperHopsAtTheHeroOnlyOnceInItsCooldown) {
    const Ref<SceneObject> hopper = SpawnEnemy("hopper_bear", {8, 0, 0});
    const Ref<JiangshiJump> jump = hopper->GetComponent<JiangshiJump>();
    const Ref<Rigidbody> body = hopper->GetComponent<Rigidbody>();
    // With walking switched off, the sideways velocity read below comes from the hop alone.
    hopper->GetComponent<Movement>()->SetEnabled(false);
    game.Step();
    body->SetVelocity(Vec3(0));
    jump->Jump();
    game.Step();
    // The hopper stands 8 units to her right, so toward her is negative x.
    EXPECT_LT(body->Velocity().x, -1) << "the hop goes toward the hero";
    game.Run(0.3);
    // The first hop has to be over before the second call, or its leftover speed would pass for a
    // new hop.
    EXPECT_FLOAT_EQ(body->Velocity().x, 0);
    jump->Jump();
    game.Step();
    EXPECT_FLOAT_EQ(body->Velocity().x, 0) << "a second hop inside the cooldown does nothing";
}

TEST_F(EnemyAbilities, ARobberTakesThePlainPickupsNearTheHeroButNeverGoldOrItems) {
    // On the ground the robber is 1 unit from the ammunition, about 0.58 from the item and about
    // 3.2 from the coin. Choosing by distance alone would take the item, so the theft of the
    // ammunition shows that items are passed over.
    const Ref<Pickable> coin = Drop("Coin", {-4, 0, 1.5f});
    coin->gold = 5;
    // Nearer to the robber than the ammunition.
    const Ref<Pickable> item = Drop("Item", {-4.5f, 0, -1.2f});
    item->itemID = "quivlet_t1";
    const Ref<Pickable> ammo = Drop("Ammo", {-4, 0, -1.5f});
    const Ref<SceneObject> robber = SpawnEnemy("robber_bear", {-5, 0, -1.5f});
    // Kinematic bodies are not pushed about by forces or collisions, which keeps these distances
    // as they were set.
    for (const auto& pickup : {coin, item, ammo}) pickup->GetComponent<Rigidbody>()->SetKinematic(true);
    game.RunUntil(
        "the theft", [&] { return bool(robber->GetComponent<RobberBearController>()->StealingPickable()); }, 3);
    EXPECT_EQ(robber->GetComponent<RobberBearController>()->StealingPickable(), ammo);
    game.RunUntil("the ammunition gone", [&] { return !ammo; }, 1.5);
    // With the ammunition gone only the coin and the item are left, and the robber gets three
    // seconds to leave them alone.
    game.Run(3);
    EXPECT_TRUE(coin) << "gold is not the robber's";
    EXPECT_TRUE(item) << "nor is an item";
}

TEST_F(EnemyAbilities, ARobberWhoseTargetIsNearerThanThePickupFightsAndNeverFinishesATheft) {
    // She stands her ground, so that the robber stays in reach of her.
    hero->SetMaxHealth(1e6f, true);
    hero->knockbackResist = 1;
    const Ref<Pickable> ammo = Drop("Ammo", {-3.5f, 0, 0});
    ammo->GetComponent<Rigidbody>()->SetKinematic(true);
    // One unit from the hero and 2.5 from the ammunition, so she is the nearer of the two.
    SpawnEnemy("robber_bear", {-1, 0, 0});
    game.Run(4);
    EXPECT_TRUE(ammo) << "each tick breaks the theft off and begins it again";
}

TEST_F(EnemyAbilities, ACompanionFollowsAndOneToRescueIsFreedByStandingByIt) {
    const Ref<SceneObject> cart = Spawn(Assets::Load<SceneObject>("templates/companions/raccoon_cart"),
                                        hero->Self().Position() + Vec3(1.9f, 0, 0));
    const Ref<Movement> walk = cart->GetComponent<Movement>();
    game.Run(0.6);
    EXPECT_LT(glm::length(cart->GetComponent<Rigidbody>()->Velocity()), 0.01f) << "1.9 units off it only turns";
    cart->SetPosition(hero->Self().Position() + Vec3(3, 0, 0));
    game.Run(0.6);
    // She is on the left, so walking to her gives a negative x. Standing at 1.9 units and walking
    // at 3 puts the follow distance between the two.
    EXPECT_LT(cart->GetComponent<Rigidbody>()->Velocity().x, -0.5f) << "farther off it walks to her";
    ASSERT_TRUE(walk);

    // The count is static and could carry over from an earlier case, so it starts again from zero
    // before the captive is spawned.
    AllyController::rescueCount = 0;
    const Ref<SceneObject> captive = Spawn(Assets::Load<SceneObject>("templates/companions/rescue_raccoon"),
                                           hero->Self().Position() + Vec3(6, 0, 0));
    game.Step(2);
    EXPECT_EQ(AllyController::rescueCount, 1);
    const Collider& leftEdge = *StageSpawner::instance->LeftCollider();
    EXPECT_TRUE(cart->GetComponent<Collider>()->Ignores(leftEdge)) << "a follower may go back past the left edge";
    EXPECT_FALSE(captive->GetComponent<Collider>()->Ignores(leftEdge));
    game.Run(2);
    EXPECT_TRUE(captive) << "nobody stands by it";
    // From here she stands one unit away. After 1 second the ring shows and the captive is still
    // held; after 1.6 it is gone, so the rescue takes a time between those two.
    hero->Self().SetPosition(captive->Position() + Vec3(-1, 0, 0));
    game.Run(1);
    EXPECT_TRUE(captive);
    EXPECT_TRUE(World::Find("Rescue Ring")->IsActiveInHierarchy());
    game.Run(0.6);
    EXPECT_FALSE(captive);
    EXPECT_EQ(AllyController::rescueCount, 0);
}

TEST_F(EnemyAbilities, ABearWhoseTargetIsGoneTurnsToTheNextAndStandsWhenNoneIsLeft) {
    const Ref<SceneObject> captive = Spawn(Assets::Load<SceneObject>("templates/companions/rescue_raccoon"),
                                           hero->Self().Position() + Vec3(14, 0, 0));
    // The bear is 4 units from the captive on its right and 10 from the hero on its left, so the
    // sign of its x velocity tells which one it has chosen.
    const Ref<SceneObject> bear = SpawnEnemy("brown_bear", Vec3(10, 0, 0));
    const Ref<Rigidbody> body = bear->GetComponent<Rigidbody>();
    game.Run(0.6);
    EXPECT_GT(body->Velocity().x, 0.5f) << "the captive is the nearer";

    captive->Destroy();
    game.Run(0.6);
    EXPECT_LT(body->Velocity().x, -0.5f) << "with the captive gone it makes for the hero";

    hero->Self().Destroy();
    game.Run(0.6);
    // Taken 0.6 seconds after she is gone, which leaves the bear time to stop before its place is
    // compared.
    const Vec3 stood = bear->Position();
    game.Run(1);
    EXPECT_LT(glm::length(body->Velocity()), 0.01f);
    EXPECT_LT(glm::distance(bear->Position(), stood), 0.01f) << "with nobody left it stands";
}

TEST_F(EnemyAbilities, AFisherWhoseFishLandsOnTheHeroReelsHerInToItsFeet) {
    const Ref<SceneObject> fisher = SpawnEnemy("fisher_bear", {7, 0, 1});
    const float health = hero->Health();
    game.RunUntil("a fish on the hero", [&] { return hero->Health() < health; }, 15);
    // Copied on the very frame her health drops, before the reeling has brought her closer. Going
    // from over 3 units to under 1 then has to happen within 0.4 seconds.
    const Vec3 hooked = hero->Self().Position();
    EXPECT_GT(glm::distance(hooked, fisher->Position()), 3.f) << "hit from across the field";
    game.Run(0.4);
    EXPECT_LT(glm::distance(hero->Self().Position(), fisher->Position()), 1.f) << "reeled in from " << hooked.x;
}
