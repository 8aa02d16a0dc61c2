/*
 * Fires a hero's weapon and checks both when a shot leaves and what it does. The Firing tests
 * cover delay, ammunition, bursts, charges and the attack clip; the Hits tests cover targets,
 * damage, knockback, combos and pulling. Both names stand for the same fixture. A test either
 * works the trigger with Press() and Tap(), calls Attack() to go past the trigger, or calls
 * Impact() and CalcDamage() to look at a hit by itself.
 */
#include "combat/movement/Movement.h"
#include "combat/player/Combo.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/weapons/WeaponFixture.h"
#include "platform/render/LineRenderer.h"

using Firing = WeaponTest;
using Hits = WeaponTest;

namespace {

/// The health that each bear has lost.
std::vector<float> Lost(std::initializer_list<Ref<Unit>> bears, float health = 100) {
    std::vector<float> lost;
    for (const Ref<Unit>& bear : bears) lost.push_back(health - bear->Health());
    return lost;
}

}  // namespace

TEST_F(Firing, WaitsOutTheDelayShortenedByAttackSpeedWhileThePressWaitsItAllOut) {
    const Ref<WeaponController> hero = Hero(R"(delay="1" ammo="50" range="10" accuracy="1")");
    // An attack now waits 1 / (1 + 0.25) = 0.8 s. At 0.85 s it is ready, while the press still
    // holds out for the full 1 s.
    hero->GetComponent<StatusContainer>()->CombineStatusData(Stats("attackSpeed;0.25"));
    const Ref<Weapon> gun = hero->weapon;
    Tap(hero);
    EXPECT_EQ(gun->Ammo(), 49);
    game.Run(0.85);
    Tap(hero);
    EXPECT_EQ(gun->Ammo(), 49) << "not ready: the press itself waits the whole second";
    hero->Attack();
    EXPECT_EQ(gun->Ammo(), 48) << "an attack needs only 0.8 s";
    hero->Attack();
    EXPECT_EQ(gun->Ammo(), 48);
}

TEST_F(Firing, KeepsAttackingWhileAnAutomaticTriggerIsHeldAndStopsOnRelease) {
    const Ref<WeaponController> hero = Hero(R"(delay="0.1" ammo="100" automatic="true")");
    hero->Press(true);
    // One shot at once and one each 0.1 s make 11 at most; the lower bound allows for delays
    // rounded up to whole frames.
    game.Run(1.02);
    const int used = 100 - hero->weapon->Ammo();
    EXPECT_GE(used, 10);
    EXPECT_LE(used, 11);
    hero->Press(false);
    game.Run(1);
    EXPECT_EQ(100 - hero->weapon->Ammo(), used);
}

TEST_F(Firing, SpendsARoundUnlessTheSaveAmmoRollWins) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" ammo="20")");
    const auto container = hero->GetComponent<StatusContainer>();
    for (int shot = 0; shot < 5; ++shot, game.Step()) hero->Attack();
    EXPECT_EQ(hero->weapon->Ammo(), 15);
    // With a value of 1 the roll wins each time, so five more attacks leave the 15 rounds alone.
    container->CombineStatusData(Stats("saveAmmo;1"));
    for (int shot = 0; shot < 5; ++shot, game.Step()) hero->Attack();
    EXPECT_EQ(hero->weapon->Ammo(), 15);
}

TEST_F(Firing, NeverRunsDryWithoutAMaximumYetClicksEmptyOnEveryPress) {
    // Ammunition of 0 means that there is no maximum. The shots still do damage, 1 for each press,
    // while the empty event is raised as well.
    const Ref<WeaponController> hero = Hero(R"(delay="0" ammo="0" range="10" accuracy="1")");
    const Ref<Unit> bear = Bear(4);
    int empties = 0;
    hero->onEmptyAmmo.Subscribe(hero, [&] { ++empties; });
    for (int press = 0; press < 3; ++press, game.Step()) Tap(hero);
    EXPECT_TRUE(hero->HaveAmmo());
    EXPECT_EQ(hero->weapon->Ammo(), 0);
    EXPECT_EQ(empties, 3);
    EXPECT_FLOAT_EQ(bear->Health(), 97);
}

TEST_F(Firing, FiresABurstOverTimeWithTheStatsOfTheMomentItBegan) {
    const Ref<WeaponController> hero =
        Hero(R"(delay="0" ammo="30" damage="10" burst="3" burstDelay="0.1" range="10" accuracy="1")");
    const Ref<Unit> bear = Bear(4, 1000);
    const auto container = hero->GetComponent<StatusContainer>();
    hero->Attack();
    EXPECT_FLOAT_EQ(bear->Health(), 990) << "the first shot at once";
    // A bonus of 1 doubles the damage of later attacks. If the burst read the stats afresh, its
    // second shot would leave 970 instead of 980.
    container->CombineStatusData(Stats("attack;1"));
    game.Run(0.07);
    EXPECT_FLOAT_EQ(bear->Health(), 990);
    // The clock now stands at 0.13 s, past the second shot and before the third at 0.2 s.
    game.Run(0.06);
    EXPECT_FLOAT_EQ(bear->Health(), 980) << "at 0.1 s, without the later attack bonus";
    game.Run(0.1);
    EXPECT_FLOAT_EQ(bear->Health(), 970);
    EXPECT_EQ(hero->weapon->Ammo(), 29) << "one round an attack";
}

TEST_F(Firing, FiresAChargeOnlyWhenItIsFullOnRelease) {
    const Ref<WeaponController> hero = ChargingHero(R"(delay="0" holdToShoot="0.5" ammo="10")");
    const Ref<Unit> bear = Bear(4);
    hero->Press(true);
    // Short of the 0.5 s that a full charge needs, so the release fires nothing.
    game.Run(0.3);
    hero->Press(false);
    EXPECT_FLOAT_EQ(bear->Health(), 100) << "let go too early";

    hero->Press(true);
    game.Run(0.55);
    EXPECT_TRUE(hero->weapon->Line()->IsEnabled()) << "the line shows the full charge";
    hero->Press(false);
    EXPECT_FLOAT_EQ(bear->Health(), 99);
    // The line goes out with the next step and not within the release itself.
    game.Step();
    EXPECT_FALSE(hero->weapon->Line()->IsEnabled());
}

TEST_F(Firing, StartsEveryChargeAfreshAndChargesAWeaponThatNeverRunsOut) {
    const Ref<WeaponController> hero = ChargingHero(R"(delay="1" holdToShoot="0.5" ammo="0")");
    const Ref<Unit> bear = Bear(4);
    hero->Press(true);
    game.Run(0.6);
    hero->Press(false);
    EXPECT_FLOAT_EQ(bear->Health(), 99) << "unlimited ammunition charges too";
    game.Run(0.2);
    // Only 0.2 s of the delay of 1 s have passed since the shot. The press can't fire, but it must
    // clear the old full charge, or the release would be taken for a charged one.
    hero->Press(true);
    game.Step();
    EXPECT_FALSE(hero->weapon->Line()->IsEnabled()) << "a press while not ready still restarts the charge";
    hero->Press(false);
    game.Run(1);
    EXPECT_FLOAT_EQ(bear->Health(), 99);

    // A value of 1 takes away the whole charging time. The delay since the last shot has run out
    // by now, so the weapon is ready.
    hero->GetComponent<StatusContainer>()->CombineStatusData(Stats("decHoldToShoot;1"));
    hero->Press(true);
    game.Step();
    EXPECT_TRUE(hero->IsCharged()) << "a full decHoldToShoot charges at once";
}

TEST_F(Hits, StopAtTheFirstBearUnlessPiercingAndPassAnythingThatIsNoUnit) {
    // Lies on the Enemy layer and in the line of fire but carries no unit, so the shot has to go
    // on to the bear behind it.
    game.SpawnXml(R"(<BoxCollider name="Crate" layer="Enemy" position="2 1 0" size="0.5 2 2" />)");
    const Ref<WeaponController> plain = Hero(R"(delay="0" damage="10" range="12" accuracy="1")");
    const Ref<Unit> near = Bear(4);
    const Ref<Unit> far = Bear(7);
    plain->Attack();
    EXPECT_EQ(Lost({near, far}), (std::vector<float>{10, 0}));

    // The near bear is hit a second time, for 20 in all, and the far one for the first time.
    plain->weapon->weaponData->piercing = true;
    game.Step();
    plain->Attack();
    EXPECT_EQ(Lost({near, far}), (std::vector<float>{20, 10}));
}

TEST_F(Hits, DrawATracerThatEndsAtTheBearOrAtFullReach) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" damage="1" range="12" accuracy="1" weaponType="handgun")");
    Bear(5);
    hero->Attack();
    const Ref<LineRenderer> tracer = World::FindComponent<LineRenderer>();
    ASSERT_TRUE(tracer);
    // The end point is measured from the muzzle, which is why it reads 4 for a bear standing at 5
    // and the full range of 12 for a miss.
    EXPECT_NEAR(tracer->Points()[1].x, 4, 0.05f) << "from the muzzle to the bear's side";
    game.Run(0.2);
    EXPECT_FALSE(tracer) << "a tracer flashes and goes";

    // The tracer must find nothing on its way this time; the step that follows lets the removal
    // take effect before the attack.
    for (const Ref<Unit>& bear : World::FindComponents<Unit>()) bear->Self().Destroy();
    game.Step();
    hero->Attack();
    EXPECT_NEAR(World::FindComponent<LineRenderer>()->Points()[1].x, 12, 0.05f) << "a miss goes the whole reach";
}

TEST_F(Hits, AddTheAmmunitionBonusAndCriticalsOfTheStats) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" ammo="30" damage="10" range="10")");
    const Ref<Unit> bear = Bear(4, 1000);
    const StatusContainerData full = Stats("attackByAmmo;0.1");
    // A damage of 0 stands for the weapon's own 10. The full magazine adds a bonus of 1, so 10 x
    // (1 + 1) = 20; an empty one gives floor(1 / 30 x 10) = 0 and leaves 10.
    EXPECT_FLOAT_EQ(hero->CalcDamage(0, hero->weapon, full, bear), 20) << "0.1 x floor(31 / 30 x 10) = 1";
    hero->weapon->SetAmmo(0);
    EXPECT_FLOAT_EQ(hero->CalcDamage(0, hero->weapon, full, bear), 10);

    const StatusContainerData sure = Stats("criticalRate;1,criticalDamage;0.5");
    // A rate of 1 makes the hit critical for certain: 10 x (1 + 0.5) = 15.
    EXPECT_TRUE(hero->Impact(bear->Self(), {4, 1, 0}, 0, hero->weapon, &sure));
    EXPECT_FLOAT_EQ(bear->Health(), 985);
    EXPECT_EQ(bear->dmgType, "critical");

    const StatusContainerData half = Stats("criticalRate;0.5,criticalDamage;1");
    int crits = 0;
    // About 100 criticals are expected, with a standard deviation near 7, so the bounds lie about
    // four deviations out and chance will hardly ever break them. The bear outlives it all: even
    // 200 criticals of 2 take 400 of its 985.
    for (int hit = 0; hit < 200; ++hit) {
        hero->Impact(bear->Self(), {4, 1, 0}, 1, nullptr, &half);
        crits += bear->dmgType == "critical";
    }
    EXPECT_GT(crits, 70);
    EXPECT_LT(crits, 130);
}

TEST_F(Hits, ChargeTheUltimateAndNameTheWeaponThatHit) {
    const Ref<WeaponController> hero =
        Hero(R"(delay="0" damage="10" range="10" accuracy="1")", "", "", "<UltimateTrigger />");
    const Ref<UltimateTrigger> ultimate = hero->GetComponent<UltimateTrigger>();
    const Ref<Unit> bear = Bear(4);
    std::vector<std::string> sources;
    // Listens in on each health change and returns it as it came, so the damage is not altered.
    bear->calcHealthChange = [&](float change, std::string_view id) {
        sources.emplace_back(id);
        return change;
    };
    const Ref<Weapon> rocket =
        game.SpawnXml(R"(<Weapon name="Launcher"><weaponData id="davivezov_launcher" /></Weapon>)")
            ->GetComponent<Weapon>();
    const StatusContainerData none;

    // The hit counts although it does no damage. With no weapon given, the source is the gun in
    // the hero's hands, which is the first "test_gun" in the list below.
    EXPECT_TRUE(hero->Impact(bear->Self(), {4, 1, 0}, 0, nullptr, nullptr));
    EXPECT_FLOAT_EQ(bear->Health(), 100) << "without a weapon no damage is made up";
    // Names the launcher as the source although the hero still holds the gun, as for a rocket that
    // lands later.
    EXPECT_TRUE(hero->Impact(bear->Self(), {4, 1, 0}, 5, rocket, &none));
    hero->Attack();
    EXPECT_EQ(sources, (std::vector<std::string>{"test_gun", "davivezov_launcher", "test_gun"}));
    EXPECT_NEAR(ultimate->SkillCharge(), 0.015f, 1e-6f);

    bear->SetHealthFull(0);
    EXPECT_FALSE(hero->Impact(bear->Self(), {4, 1, 0}, 5, nullptr, nullptr)) << "a dead bear takes nothing";
}

TEST_F(Hits, PushBearsAwayUnlessTheyResistIt) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" damage="1" range="10" knockback="2")");
    const Ref<Unit> light = Bear(3, 100, -3);
    const Ref<Unit> heavy = Bear(3, 100, 3);
    // Resistance is cut to 1, and at 1 the push is gone altogether.
    heavy->knockbackResist = 1.5f;
    const StatusContainerData none;
    // The bear stands on a diagonal from the hero, so a push straight away from him moves it
    // outward along both x and z.
    hero->Impact(light->Self(), {3, 1, -3}, 0, hero->weapon, &none);
    hero->Impact(heavy->Self(), {3, 1, 3}, 0, hero->weapon, &none);
    game.Run(1);
    EXPECT_GT(light->Self().Position().x, 4.2f);
    EXPECT_LT(light->Self().Position().z, -4) << "away from the hero";
    EXPECT_FLOAT_EQ(heavy->knockbackResist, 1);
    EXPECT_FLOAT_EQ(heavy->Self().Position().x, 3);
}

TEST_F(Firing, ChargingHoldsTheMoverOnceAndGivesBackOnlyWhatItTook) {
    const Ref<WeaponController> hero = ChargingHero(R"(delay="0" holdToShoot="0.5" ammo="10")", "<Movement />");
    const Ref<Movement> movement = hero->GetComponent<Movement>();
    hero->Press(true);
    // If the second press took another pause, the single release below would leave the mover held.
    hero->Press(true);
    EXPECT_TRUE(movement->Paused());
    hero->Press(false);
    // The pause is given back shortly after the release, not within it, so the check has to wait.
    game.Run(0.15);
    EXPECT_FALSE(movement->Paused()) << "two presses took one pause";

    movement->SetPaused(true);
    // Turns the weapon into one without a charge. Its release has taken no pause and must not lift
    // the one set above, which belongs to something else.
    hero->weapon->weaponData->holdToShoot = 0;
    Tap(hero);
    game.Run(0.15);
    EXPECT_TRUE(movement->Paused()) << "a release without a charge leaves a dash's pause alone";

    movement->SetPaused(false);
    hero->weapon->weaponData->holdToShoot = 0.5f;
    hero->Press(true);
    // Stands in for a weapon change. The pause comes back at once here, with no time run before
    // the check.
    hero->Activate();
    hero->Press(false);
    EXPECT_FALSE(movement->Paused()) << "a weapon change during a charge gives its pause back";
}

TEST_F(Hits, CountAComboThatEndsWhenTheHeroIsHurtOrAfterAQuietSpell) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" damage="1" range="10" accuracy="1")", "", "",
                                            R"(<Unit health="50" /><Combo comboDuration="2" />)");
    const Ref<Combo> combo = hero->GetComponent<Combo>();
    const Ref<Unit> bear = Bear(4, 1000);
    for (int shot = 0; shot < 3; ++shot, game.Step()) hero->Attack();
    EXPECT_EQ(combo->Count(), 3);
    hero->GetComponent<Unit>()->AddHealth(-5, "bear");
    EXPECT_EQ(combo->Count(), 0);
    hero->Attack();
    // The two waits add up to 3 s, longer than the combo's 2 s, so the count of 2 holds only
    // because the second hit restarts the time.
    game.Run(1.5);
    hero->Attack();
    game.Run(1.5);
    EXPECT_EQ(combo->Count(), 2) << "each hit starts the spell again";
    game.Run(1);
    EXPECT_EQ(combo->Count(), 0);
}

TEST_F(Hits, PullTheBearToTheAttackerWithAPullingWeapon) {
    const Ref<WeaponController> hero =
        Hero(R"(delay="0" damage="1" range="10" accuracy="1")", "", "", "<PullTarget />");
    // Built by hand with a body that is not kinematic, so that the pull can move it, and without
    // gravity, as there may be no ground to hold it.
    const Ref<Unit> bear = game.SpawnXml(R"(
        <Object name="Bear" layer="Enemy" position="5 0 0"><Rigidbody useGravity="false" />
          <CapsuleCollider radius="0.5" height="2" center="0 1 0" /><Unit health="100" /><StatusContainer /></Object>)")
                               ->GetComponent<Unit>();
    game.Step();
    hero->Attack();
    game.Run(0.4);
    EXPECT_NEAR(bear->Self().Position().x, 0, 0.05f);
    EXPECT_NEAR(bear->Self().Position().z, -0.2f, 0.05f);
}

TEST_F(Firing, WaitsForTheAttackClipAndDropsItWhenTheWeaponChangesMeanwhile) {
    const Ref<WeaponController> hero = Hero(
        R"(delay="0" ammo="10" damage="5" range="10" accuracy="1" weaponType="handgun")", "",
        R"(<Weapon name="Other"><weaponData id="other" ammo="10" weaponType="handgun" damage="3" range="10" accuracy="1" /></Weapon>)",
        R"(<Object name="Model" template="templates/heroes/Vovev" />)");
    // The model brings the attack clip, and with it the attack no longer hits at once: Attack()
    // starts the clip and the shot comes from within it.
    const Ref<Unit> bear = Bear(4);
    hero->Activate();
    game.Run(0.5);
    hero->Attack();
    EXPECT_TRUE(hero->IsAttacking());
    EXPECT_FLOAT_EQ(bear->Health(), 100) << "the shot waits for the clip";
    game.RunUntil("the clip's shot", [&] { return bear->Health() < 100; }, 3);
    EXPECT_FALSE(hero->IsAttacking());

    game.Run(1);
    hero->Attack();
    game.Step();
    // Keeps hold of the gun, because the other weapon is its child and is looked up through it
    // after the shot is already pending.
    const Ref<Weapon> gun = hero->weapon;
    hero->weapon = gun->Self().At("Other").GetComponent<Weapon>();
    game.Run(2);
    // Just the first shot's 5 is missing. Neither the gun's second 5 nor the other weapon's 3 has
    // been dealt.
    EXPECT_FLOAT_EQ(bear->Health(), 95) << "the change dropped the pending shot";
}
