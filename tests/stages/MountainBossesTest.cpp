/*
 * Plays out fights with two bosses, duvuro and dezuzovoz, and checks what they do. A test spawns
 * one boss, usually takes off a share of its health to reach the wanted phase, then runs the game
 * until a condition holds or a time limit in seconds is up. Some conditions also do work on the
 * way: they heal or move the hero, check objects as they appear and remember short-lived signs.
 * Hits sent through Unit::AddHealth obey the boss's own rule, while LoseShare steps round it.
 */
#include <cmath>

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/tables/SHVAsset.h"
#include "platform/animation/Animator.h"
#include "platform/core/Lists.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "stages/StageFixture.h"
#include "stages/bosses/DuvuroController.h"
#include "stages/bosses/MollyBearController.h"
#include "stages/run/StageSpawner.h"

namespace {

// The share of maximum health lost picks the phase in these tests: 0.3 gives phase 1, 0.55 gives
// phase 2, and 0.76 or 0.8 gives phase 3, the last.
class MountainBosses : public EmptyStageFixture {
protected:
    MountainBosses() : EmptyStageFixture(5) {}

    /// Takes health off without the rules of the boss: a phase begins as if the hits had landed.
    static void LoseShare(Unit& unit, float share) {
        // Without the rule the whole share comes off, even where the boss would dodge. It is put
        // back straight after, so later hits are judged by it again. The share is of maximum
        // health, not of what is left, so two calls add up: 0.55 and then 0.25 leave a fifth.
        const auto rule = unit.calcHealthChange;
        unit.calcHealthChange = nullptr;
        unit.AddHealth(-unit.GetMaxHealth() * share, "ar_t1");
        unit.calcHealthChange = rule;
    }

    /// Keeps the hero where she stands, at full health, whatever comes at her.
    void HoldHeroStill() { hero->SetHealthFull(hero->GetMaxHealth()); }

    /// The objects of that name that carry a `T`.
    template <class T>
    static std::vector<Ref<SceneObject>> Named(std::string_view name) {
        std::vector<Ref<SceneObject>> found;
        for (const Ref<T>& component : World::FindComponents<T>()) {
            if (component && component->Self().Name() == name) found.push_back(&component->Self());
        }
        return found;
    }
};

}  // namespace

TEST_F(MountainBosses, DuvuroDodgesTheThreeHitsAfterEachRoseOnlyInItsLastPhaseUntilItTires) {
    const Ref<SceneObject> boss = SpawnEnemy("duvuro", {9, 0, 0});
    const Ref<DuvuroController> duvuro = boss->GetComponent<DuvuroController>();
    Unit& unit = *boss->GetComponent<Unit>();
    unit.AddHealth(-10, "ar_t1");
    EXPECT_FLOAT_EQ(unit.Health(), unit.GetMaxHealth() - 10) << "before its last phase every hit lands";

    LoseShare(unit, 0.76f);
    ASSERT_EQ(duvuro->PhaseIndex(), 3);
    game.RunUntil("a rose thrown", [&] { return duvuro->RoseDodgesLeft() == 3; }, 8);
    EXPECT_FLOAT_EQ(boss->GetComponent<Movement>()->speed, 0) << "it stands from then on";
    const float before = unit.Health();
    // No frame runs between these hits, so a dodge has to cancel the damage and move the boss
    // inside the AddHealth call itself.
    for (int dodge = 0; dodge < 3; ++dodge) {
        const Vec3 from = boss->Position();
        unit.AddHealth(-10, "ar_t1");
        EXPECT_FLOAT_EQ(unit.Health(), before) << "dodge " << dodge;
        EXPECT_NE(boss->Position(), from);
        EXPECT_TRUE(StageSpawner::IsPointInBoundary(boss->Position(), 1.9f)) << "away, inside the field";
    }
    EXPECT_TRUE(World::Find("Petals(Clone)")) << "petals mark where it vanished";
    unit.AddHealth(-10, "ar_t1");
    EXPECT_FLOAT_EQ(unit.Health(), before - 10) << "the fourth hit lands";
    game.RunUntil("the rose in flight", [] { return bool(World::Find("Thrown Rose(Clone)")); }, 3);
    EXPECT_TRUE(boss->GetComponent<WeaponController>()->weapon == boss->Find("Rose")->GetComponent<Weapon>());
    game.RunUntil("the next throw", [&] { return duvuro->RoseDodgesLeft() == 3; }, 4);

    // It tires: after three throws each grants a dodge fewer, and from the sixth every hit lands.
    EXPECT_EQ((std::vector{duvuro->RoseDodgesOfThrow(3), duvuro->RoseDodgesOfThrow(4), duvuro->RoseDodgesOfThrow(5),
                           duvuro->RoseDodgesOfThrow(6), duvuro->RoseDodgesOfThrow(9)}),
              (std::vector{3, 2, 1, 0, 0}));
    // No hit is dealt during this wait, so nothing uses the dodges up: the count falls with the
    // throws alone, 3, 2, 1 and at the sixth 0.
    game.RunUntil("the sixth throw", [&] { return duvuro->RoseDodgesLeft() == 0; }, 20);
    const float tired = unit.Health();
    unit.AddHealth(-10, "ar_t1");
    EXPECT_FLOAT_EQ(unit.Health(), tired - 10) << "after the sixth throw the first hit lands";
}

TEST_F(MountainBosses, DuvurosGatesOpenOnTheEdgesAndTheirTorpedoesCrossTheFieldAlongMarkedLanes) {
    const Ref<SceneObject> boss = SpawnEnemy("duvuro", {7, 0, 0});
    const Ref<DuvuroController> duvuro = boss->GetComponent<DuvuroController>();
    LoseShare(*boss->GetComponent<Unit>(), 0.3f);
    ASSERT_EQ(duvuro->PhaseIndex(), 1);
    const FieldBox field = StageSpawner::GetBoundaries();
    int torpedoes = 0;
    bool laneMarked = false;
    bool summoned = false;
    // Holds gates and torpedoes alike, so that each is checked only when it is first met. A
    // torpedo looked at later could already be inside the field and fail the check of its starting
    // place.
    std::vector<Ref<SceneObject>> seen;
    // A strike or gates every five seconds: within a minute it opens them.
    game.RunUntil(
        "five torpedoes",
        [&] {
            HoldHeroStill();
            // The flag and the lane mark may be gone again by the time the last torpedo sets off,
            // so once seen they stay noted.
            summoned = summoned || boss->GetComponentInChildren<Animator>()->GetBool("summon");
            laneMarked = laneMarked || World::Find("Square Warn");
            for (const Ref<SceneObject>& gate : Named<Animator>("Gate(Clone)")) {
                if (!gate || Lists::Contains(seen, gate)) continue;
                seen.push_back(gate);
                const float x = gate->Position().x;
                EXPECT_TRUE(x == field.min.x || x == field.max.x) << x;
                EXPECT_FLOAT_EQ(gate->Position().y, 2);
            }
            for (const Ref<SceneObject>& pedo : Named<Projectile>("Torpedo(Clone)")) {
                if (!pedo || Lists::Contains(seen, pedo)) continue;
                seen.push_back(pedo);
                ++torpedoes;
                const Vec3 at = pedo->Position();
                const bool left = at.x < field.min.x;
                EXPECT_TRUE(left || at.x > field.max.x) << "it sets off outside the field, behind its gate";
                const Vec3 heading = pedo->GetComponent<Rigidbody>()->Velocity();
                // A torpedo starting left of `min.x` must have a positive x velocity; one starting
                // right of `max.x` gives false on both sides, so its velocity must not be
                // positive.
                EXPECT_EQ(heading.x > 0, left) << "and flies into it";
            }
            return torpedoes >= DuvuroController::gates;
        },
        60);
    EXPECT_TRUE(summoned);
    EXPECT_TRUE(laneMarked);
}

TEST_F(MountainBosses, DuvuroKeepsItsDistanceAndFleesAlongTheEdgeWhenPressedAgainstIt) {
    const Ref<SceneObject> boss = SpawnEnemy("duvuro", {4, 0, 0});
    const Ref<Rigidbody> body = boss->GetComponent<Rigidbody>();
    const FieldBox field = StageSpawner::GetBoundaries();
    const Vec3 heroAt = hero->Self().Position();
    // `away` is the sign that the x velocity should have. The boss is put to the right of the hero
    // in all three cases, so fleeing means a positive x.
    const struct {
        const char* what;
        Vec3 at;
        float away;
    } cases[] = {
        {"in the open", {heroAt.x + 4, 0, heroAt.z}, 1},
        {"against the top", {heroAt.x + 3, 0, field.max.z - 1}, 1},
        {"against the bottom", {heroAt.x + 3, 0, field.min.z + 1}, 1},
    };
    for (const auto& [what, at, away] : cases) {
        boss->SetPosition(at);
        game.Run(0.3);
        const Vec3 velocity = body->Velocity();
        EXPECT_GT(velocity.x * away, 0) << what << ": it backs away from the hero";
        // Turned into a string because comparing two `const char*` would compare addresses, not
        // letters.
        if (std::string(what) != "in the open") EXPECT_NEAR(velocity.z, 0, 0.2f) << what << ": straight along x";
    }
    // A boss that has come to a stop walks at its target even when near.
    boss->SetPosition({heroAt.x + 4, 0, heroAt.z});
    // This is the spot where it backed away in the first case; what differs is the halt. The short
    // run after the pause catches its first steps.
    body->SetVelocity(Vec3(0));
    boss->GetComponent<Movement>()->SetPaused(true);
    game.Run(0.2);
    boss->GetComponent<Movement>()->SetPaused(false);
    game.Run(0.12);
    EXPECT_LT(body->Velocity().x, 0) << "from standing still it approaches";
}

TEST_F(MountainBosses, DezuzOvozWaitsOutItsBiteThenDashesThreeUnitsPastTheHeroHurtingOnlyOnTheWay) {
    const Ref<SceneObject> boss = SpawnEnemy("dezuzovoz", {8, 0, 0});
    const Ref<MollyBearController> molly = boss->GetComponent<MollyBearController>();
    LoseShare(*boss->GetComponent<Unit>(), 0.3f);
    ASSERT_EQ(molly->PhaseIndex(), 1);
    const Ref<Weapon> bite = boss->Find("Bite")->GetComponent<Weapon>();
    const Ref<Weapon> dash = boss->Find("Dash")->GetComponent<Weapon>();
    // It stands where it is, so that nothing but the charge brings it to her.
    boss->GetComponent<Movement>()->speed = 0;
    // A time stamp in the future keeps the bite recharging through the 4.5 seconds run below: its
    // delay starts to count only once these 4 seconds are over.
    bite->lastAttack = Time::Now() + 4;
    game.Run(4.5);
    EXPECT_FALSE(molly->Dashing());
    EXPECT_LT(dash->lastAttack, 0) << "no dash while the bite recharges";

    // She stands: the charge aims at her feet.
    PlayerController::Instance()->GetComponent<Movement>()->lastDir = Vec3(0);
    const Vec3 aim = hero->Self().Position();
    const float full = hero->Health();
    game.RunUntil("the dash", [&] { return molly->Dashing(); }, 6);
    // On its way already, along the line from where it set off.
    const Vec3 start = boss->Position();
    // Height is left out. With the hero at x 0 and the boss at x 8 on the same z, the direction is
    // (-1, 0, 0) and the charge ends at x -3.
    const Vec3 expected = Vec3(aim.x, 0, aim.z) + glm::normalize(Vec3(aim.x - start.x, 0, aim.z - start.z)) * 3.f;
    EXPECT_NEAR(glm::distance(molly->TargetDash(), expected), 0, 0.3f);
    game.RunUntil("the dash's end", [&] { return !molly->Dashing(); }, 3);
    EXPECT_NEAR(glm::distance(boss->Position(), molly->TargetDash()), 0, 0.05f);
    EXPECT_LT(hero->Health(), full) << "the charge ran through her";

    HoldHeroStill();
    const float after = hero->Health();
    hero->Self().SetPosition(boss->Position());
    game.Run(0.1);
    EXPECT_FLOAT_EQ(hero->Health(), after) << "standing, its hitbox hurts nobody";
}

TEST_F(MountainBosses, DezuzOvozFiresItsLaserFromTheLeftEdgeAndInItsLastPhaseChargesOftener) {
    const Ref<SceneObject> boss = SpawnEnemy("dezuzovoz", {8, 0, 0});
    const Ref<MollyBearController> molly = boss->GetComponent<MollyBearController>();
    LoseShare(*boss->GetComponent<Unit>(), 0.55f);
    ASSERT_EQ(molly->PhaseIndex(), 2);
    game.RunUntil("the beam", [] { return bool(World::Find("Crystal Beam(Clone)")); }, 8);
    EXPECT_FLOAT_EQ(boss->Position().x, StageSpawner::GetBoundaries().min.x);
    EXPECT_TRUE(World::Find("Square Warn")) << "its lane is marked";

    LoseShare(*boss->GetComponent<Unit>(), 0.25f);
    ASSERT_EQ(molly->PhaseIndex(), 3);
    const Ref<Weapon> dash = boss->Find("Dash")->GetComponent<Weapon>();
    const Ref<Weapon> laser = boss->Find("Laser")->GetComponent<Weapon>();
    game.RunUntil("its rage", [&] { return dash->weaponData->delay == 6; }, 10);
    EXPECT_FLOAT_EQ(laser->weaponData->delay, 10);
    // The row still reads 8 while the boss's dash reads 6, so the weapon works on data of its own.
    const auto row = SHVAsset::Main().GetFromSheet<WeaponData>("dezuzovoz_dash");
    EXPECT_FLOAT_EQ(row->delay, 8) << "the table's row stays as it was";
}

TEST_F(MountainBosses, DezuzOvozStompsInsideAMarkedRingWhenTheHeroIsClose) {
    const Ref<SceneObject> boss = SpawnEnemy("dezuzovoz", {2, 0, 0});
    const Ref<Weapon> stomp = boss->Find("Stomp")->GetComponent<Weapon>();
    bool ringed = false;
    game.RunUntil(
        "the stomp",
        [&] {
            // She is put back two units to the left of the boss at each check, so she stays in
            // reach wherever it walks.
            hero->Self().SetPosition(boss->Position() - Vec3(2, 0, 0));
            ringed = ringed || World::Find("Circle Warn");
            return stomp->lastAttack > 0 && World::Find("Quake Dust(Clone)");
        },
        10);
    EXPECT_TRUE(ringed);
    EXPECT_LT(hero->Health(), hero->GetMaxHealth());
}

TEST_F(MountainBosses, ADuvuroKilledWhileItConjuresLetsGoOfItsGatesAndStops) {
    const Ref<SceneObject> boss = SpawnEnemy("duvuro", {7, 0, 0});
    const Ref<DuvuroController> duvuro = boss->GetComponent<DuvuroController>();
    const Ref<Animator> body = boss->GetComponentInChildren<Animator>();
    Unit& unit = *boss->GetComponent<Unit>();
    LoseShare(unit, 0.3f);
    game.RunUntil(
        "its gates",
        [&] {
            HoldHeroStill();
            return body->GetBool("summon");
        },
        60);
    // This hit goes through the boss's own rule, unlike those of LoseShare. The checks below
    // follow without a step, so the flag and the controller must be switched off while the death
    // is handled.
    unit.AddHealth(-unit.GetMaxHealth(), "ar_t1");
    EXPECT_FALSE(body->GetBool("summon"));
    EXPECT_FALSE(duvuro->IsEnabled());
    // Gates open at the moment of the fall may stay or vanish; the loop only forbids new ones, by
    // looking up each later gate in this list.
    const std::vector<Ref<SceneObject>> open = Named<Animator>("Gate(Clone)");
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        for (const Ref<SceneObject>& gate : Named<Animator>("Gate(Clone)"))
            EXPECT_TRUE(Lists::Contains(open, gate)) << "no gate opens after its fall";
    }
}

TEST_F(MountainBosses, ADezuzOvozKilledAsItGathersForItsLeapLiesWhereItFell) {
    const Ref<SceneObject> boss = SpawnEnemy("dezuzovoz", {8, 0, 0});
    const Ref<MollyBearController> molly = boss->GetComponent<MollyBearController>();
    Unit& unit = *boss->GetComponent<Unit>();
    LoseShare(unit, 0.55f);
    ASSERT_EQ(molly->PhaseIndex(), 2);
    const Ref<Weapon> laser = boss->Find("Laser")->GetComponent<Weapon>();
    game.RunUntil(
        "the leap's wind-up", [&] { return boss->GetComponent<WeaponController>()->weapon == laser; }, 8);
    // Guards the premise: at the edge already, the boss would have no leap left to break off, and
    // lying still would prove nothing.
    ASSERT_GT(boss->Position().x, StageSpawner::GetBoundaries().min.x) << "still on its way to the edge";
    unit.AddHealth(-unit.GetMaxHealth(), "ar_t1");
    const Vec3 fell = boss->Position();
    for (int frame = 0; frame < 90 && boss; ++frame) {
        game.Step();
        if (boss) EXPECT_EQ(boss->Position(), fell) << "frame " << frame;
    }
}
