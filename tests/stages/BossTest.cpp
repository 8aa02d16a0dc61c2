/*
 * Puts a single Davivezov on an otherwise empty stage and drives it through its phases by taking
 * set shares of its health. With three phases at 600 health a slice is 200, and the phase is the
 * number of whole slices lost. Losing the last of its health to a weapon other than its launcher
 * starts the rage instead of killing it. The tests then run game time and watch health, height and
 * spawned objects for the attacks that belong to each phase.
 */
#include "combat/movement/Movement.h"
#include "combat/pickups/Pickable.h"
#include "combat/pickups/WeaponPickup.h"
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/assets/Assets.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "stages/StageFixture.h"
#include "stages/bosses/DavivezovController.h"
#include "stages/enemies/DropChance.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"

namespace {

class Bosses : public EmptyStageFixture {
protected:
    /// Davivezov, far enough off that it neither claws nor is clawed; 600 health on this row.
    Ref<DavivezovController> SpawnDavivezov(float away = 14) {
        return SpawnEnemy("davivezov", {away, 0, 0})->GetComponent<DavivezovController>();
    }

    // Damage is passed on as negative health. The default weapon is not the launcher, so however
    // hard it hits, it cannot finish a boss that has a rage.
    static void Hit(Unit& unit, float damage, const std::string& weapon = "ar_t1") { unit.AddHealth(-damage, weapon); }
};

}  // namespace

TEST_F(Bosses, ABossTakesTheStagesBarAndNameAndCountsItsPhasesWithADropBeforeEach) {
    const Ref<DavivezovController> boss = SpawnDavivezov();
    Unit& unit = *boss->GetComponent<Unit>();
    const Ref<Image> bar = GameController::instance->BossHealthBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(unit.healthUI, bar);
    EXPECT_TRUE(bar->Self().Parent()->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    EXPECT_FLOAT_EQ(unit.knockbackResist, 1);

    // A chance of 1 makes every drop certain, so the number of pickups tells exactly how many
    // drops have happened.
    unit.dropChances = {{1, Assets::Load<SceneObject>("templates/pickups/Medkit"), ""}};
    std::vector<int> phases;
    std::vector<size_t> dropsBefore;
    boss->onPhaseChange.Subscribe(boss, [&](int phase) {
        phases.push_back(phase);
        // Counted inside the callback: a drop made after the announcement would give 0 and 1
        // instead of 1 and 2.
        dropsBefore.push_back(Pickable::allPicks.size());
    });
    // One blow of 540 crosses both borders, at 200 and 400 lost, and each phase must be announced
    // in turn rather than only the last.
    Hit(unit, unit.GetMaxHealth() * 0.9f);
    EXPECT_EQ(phases, (std::vector<int>{1, 2}));
    EXPECT_EQ(dropsBefore, (std::vector<size_t>{1, 2}));
    EXPECT_NEAR(bar->FillAmount(), 0.1f, 1e-4f);

    unit.SetHealthFull(unit.GetMaxHealth());
    // The phase is read after a scratch of 1, which is far from a whole slice and so cannot begin
    // a phase itself.
    Hit(unit, 1);
    EXPECT_EQ(boss->PhaseIndex(), 0) << "a heal lowers the phase without a word";
    // Now 241 are lost in all, past the first border again. Phase 1 is announced a second time,
    // and a 0 in the list would show that the heal had been announced too.
    Hit(unit, unit.GetMaxHealth() * 0.4f);
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 1}));
}

TEST_F(Bosses, APhaseBeginsWhenAWholeSliceOfHealthIsLostAndNotBefore) {
    const Ref<DavivezovController> boss = SpawnDavivezov();
    Unit& unit = *boss->GetComponent<Unit>();
    const float slice = unit.GetMaxHealth() / 3;
    const struct {
        float lost;
        // With slices of 200 the losses are 199, 200, 399 and 400: each border is tried one point
        // short and exactly met.
        int phase;
    } cases[] = {{slice - 1, 0}, {slice, 1}, {2 * slice - 1, 1}, {2 * slice, 2}};
    for (const auto& [lost, phase] : cases) {
        // Refilled for each case, so that the loss counts from full health and not on top of the
        // case before.
        unit.SetHealthFull(unit.GetMaxHealth());
        Hit(unit, lost);
        EXPECT_EQ(boss->PhaseIndex(), phase) << lost << " of " << unit.GetMaxHealth() << " lost";
    }
}

TEST_F(Bosses, OnlyItsOwnLauncherCanFinishDavivezovWhoDropsItInItsRage) {
    const Ref<DavivezovController> boss = SpawnDavivezov();
    Unit& unit = *boss->GetComponent<Unit>();
    // Found while it still hangs under the boss; once dropped it has another parent, and this
    // search would miss it.
    const Ref<SceneObject> pickup = boss->Self().Find("Launcher Pickup");
    unit.SetHealthFull(100);
    // Five times what it has left, yet it stops at 1: the blow that would kill it begins the rage.
    Hit(unit, 500);
    EXPECT_FLOAT_EQ(unit.Health(), 1);
    EXPECT_TRUE(boss->InRage());
    EXPECT_TRUE(World::Find("Aura")->IsActive());
    // The two runs bracket the drop: not yet at 0.9 s, there at 1.1 s.
    game.Run(0.9);
    EXPECT_FALSE(pickup->IsActive());
    game.Run(0.2);
    EXPECT_TRUE(pickup->IsActive()) << "the launcher drops a second into the rage";
    EXPECT_NE(pickup->Parent(), &boss->Self()) << "and stays where it fell";

    Hit(unit, 50);
    EXPECT_FLOAT_EQ(unit.Health(), 1);

    // The hero takes it up, and it does not run dry while the bear lives.
    hero->Self().SetPosition(pickup->Position());
    game.Run(0.3);
    WeaponPickup::PickUpInReach();
    game.Run(0.1);
    const Ref<Weapon> launcher = PlayerController::Instance()->weaponController->weapon;
    ASSERT_EQ(launcher->Id(), DavivezovController::launcherId);
    // Emptied by hand; the refill must come within 0.6 s, or the hero could be left without the
    // one weapon that ends the fight.
    launcher->SetAmmo(0);
    game.Run(0.6);
    EXPECT_EQ(launcher->Ammo(), launcher->MaxAmmo());

    Hit(unit, 50, DavivezovController::launcherId);
    EXPECT_FLOAT_EQ(unit.Health(), 0);
}

TEST_F(Bosses, InItsRageDavivezovChasesFasterAndStrikesEverySecond) {
    const Ref<DavivezovController> boss = SpawnDavivezov();
    Unit& unit = *boss->GetComponent<Unit>();
    // Its whole health in one blow from an ordinary weapon, which leaves it at 1 and enraged.
    Hit(unit, unit.GetMaxHealth());
    game.Run(3.1);
    EXPECT_FLOAT_EQ(boss->GetComponent<Movement>()->speedMultiplier, 1.6f);
    boss->Self().SetPosition(hero->Self().Position() + Vec3(1, 0, 0));
    int blows = 0;
    hero->onDamaged.Subscribe(boss, [&] { ++blows; });
    game.Run(4.2);
    // At a blow a second, 4.2 s hold about four; the margin of one allows for where in its rhythm
    // the count begins.
    EXPECT_NEAR(blows, 4, 1);
}

TEST_F(Bosses, FromItsFirstPhaseDavivezovFiresVolleysAndFromItsSecondItSlamsDownMarked) {
    const Ref<DavivezovController> boss = SpawnDavivezov(12);
    Unit& unit = *boss->GetComponent<Unit>();
    game.Run(4);
    EXPECT_FALSE(World::Find("Boss Rocket(Clone)")) << "no rockets before the first phase";
    // 240 of 600 lost is phase 1. The 180 taken further down make it 420, which is phase 2.
    Hit(unit, unit.GetMaxHealth() * 0.4f);
    game.RunUntil("a volley", [] { return bool(World::Find("Boss Rocket(Clone)")); }, 3);
    float highest = 0;
    // Six seconds at 60 frames each, looked at frame by frame so that even a short hop would show
    // in the highest point.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        game.Step();
        highest = std::max(highest, boss->Self().Position().y);
    }
    EXPECT_FLOAT_EQ(highest, 0) << "no jump in the first phase";

    Hit(unit, unit.GetMaxHealth() * 0.3f);
    game.RunUntil("the leap", [&] { return boss->Self().Position().y > 10; }, 8);
    game.RunUntil("the landing mark", [] { return bool(World::Find("Circle Warn")); }, 3);
    // Read only once the mark is out, so that harm from earlier volleys is not taken for the
    // slam's.
    const float full = hero->Health();
    game.RunUntil("the landing", [&] { return boss->Self().Position().y == 0; }, 3);
    game.Run(0.2);
    EXPECT_LT(hero->Health(), full) << "the slam lands on the hero who stood still";
}

TEST_F(Bosses, InAFourthSliceDavivezovSlamsTwiceInARow) {
    const Ref<SceneObject> boss = SpawnXmlAhead(
        R"(<Object template="templates/enemies/davivezov"><DavivezovController phaseCount="4" /></Object>)", 12);
    Unit& unit = *boss->GetComponent<Unit>();
    // Four phases make a slice a quarter of its health: 0.8 / 0.25 = 3.2, so three whole slices
    // are gone and the index is 3.
    Hit(unit, unit.GetMaxHealth() * 0.8f);
    ASSERT_EQ(boss->GetComponent<DavivezovController>()->PhaseIndex(), 3);
    // Waiting for the height first matters: the boss stands at 0 before the leap too, and the wait
    // for the landing would end at once.
    game.RunUntil("the leap", [&] { return boss->Position().y > 10; }, 4);
    game.RunUntil("the landing", [&] { return boss->Position().y == 0; }, 4);
    const float landed = Time::Now();
    game.RunUntil("the second leap", [&] { return boss->Position().y > 0; }, 3);
    // Its rest runs from the start of the fall: 0.2 s on the ground, then the wind-up to take-off.
    EXPECT_LT(Time::Now() - landed, 1.3f);
}

TEST_F(Bosses, ADavivezovOfFewerThanThreePhasesDiesLikeAnyBear) {
    const Ref<SceneObject> weak = SpawnXmlAhead(
        R"(<Object template="templates/enemies/davivezov"><DavivezovController phaseCount="2" /></Object>)", 14);
    Unit& unit = *weak->GetComponent<Unit>();
    // Twice its health from an ordinary weapon: with a rage it would stop at 1, here it falls to
    // 0.
    Hit(unit, unit.GetMaxHealth() * 2);
    EXPECT_FLOAT_EQ(unit.Health(), 0);
    EXPECT_FALSE(weak->GetComponent<DavivezovController>()->InRage());
}
