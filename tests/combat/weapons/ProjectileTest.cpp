/*
 * Follows projectiles through flight, throw, hit, explosion and lasting zones, and checks how
 * deployables and clones get their strength. Some tests spawn a template from Shot(), activate it
 * and call Launch() themselves; others arm a hero whose weapon names the template as "#Name", and
 * Attack() does the launching. Shot() makes its templates inactive, so a test decides when they
 * come to life. Hits are read from the health of the bears.
 */
#include "combat/weapons/ProjectileClone.h"
#include "combat/weapons/SetDeployable.h"
#include "combat/weapons/WeaponFixture.h"
#include "platform/core/Lists.h"
#include "platform/physics/Rigidbody.h"

using Projectiles = WeaponTest;

namespace {

/// A projectile template under a name of its own; `more` adds components or children.
std::string Shot(const std::string& name, const std::string& projectile, const std::string& more = "") {
    return fmt::format(R"(<Object name="{}" active="false"><Projectile layer="Enemy" {} />{}</Object>)", name,
                       projectile, more);
}

// Gravity is off so that the shot flies level at its speed; a body with gravity is thrown instead.
constexpr const char* flying = R"(<Rigidbody useGravity="false" /><SphereCollider radius="0.2" isTrigger="true" />)";

}  // namespace

TEST_F(Projectiles, FlyTheirRangeAndAreGoneAtItsEnd) {
    const Ref<Projectile> bullet =
        game.SpawnXml(Shot("Bullet", R"(speed="10" range="20")", flying))->GetComponent<Projectile>();
    bullet->Self().SetActive(true);
    // The first argument is the range and the third the damage. At speed 10 a range of 20 takes 2
    // s, so the bullet is still there at 1.9 s and gone at 2.1 s.
    bullet->Launch(20, 0, 5, nullptr);
    game.Run(1.9);
    ASSERT_TRUE(bullet);
    EXPECT_LT(bullet->Self().Position().x, 20);
    game.Run(0.2);
    EXPECT_FALSE(bullet) << "removed at 20 units";
}

TEST_F(Projectiles, AreThrownAtTheirRangeAsASpeedUnderGravity) {
    const Ref<Projectile> grenade =
        game.SpawnXml(Shot("Grenade", "", R"(<Rigidbody /><SphereCollider radius="0.2" isTrigger="true" />)"))
            ->GetComponent<Projectile>();
    grenade->Self().SetActive(true);
    // The range of 12 itself becomes the starting speed along x.
    grenade->Launch(12, 2, 5, nullptr);
    EXPECT_EQ(grenade->GetComponent<Rigidbody>()->Velocity(), Vec3(12, 0, 0));
}

TEST_F(Projectiles, HitTheFirstBearFromTheLaunchingWeaponAndIgnoreOtherLayers) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" ammo="10" damage="12" range="15")", R"(projectile="#Bullet")",
                                            Shot("Bullet", R"(speed="20")", flying));
    // Stands at 2, in front of both bears, but on the Player layer, while the bullet is set to
    // Enemy.
    game.SpawnXml(R"(<Object name="Friend" layer="Player" position="2 0 0"><Rigidbody isKinematic="true" />
                     <CapsuleCollider radius="0.5" height="2" center="0 1 0" /><Unit health="50" /></Object>)");
    const Ref<Unit> near = Bear(5);
    const Ref<Unit> far = Bear(8);
    hero->Attack();
    // At speed 20 this covers 12 units, enough to reach the bear at 8 as well. Its full health
    // shows that the bullet ended at the first.
    game.Run(0.6);
    EXPECT_FLOAT_EQ(near->Health(), 88);
    EXPECT_FLOAT_EQ(far->Health(), 100);
    EXPECT_FLOAT_EQ(World::Find("Friend")->GetComponent<Unit>()->Health(), 50);
}

TEST_F(Projectiles, DoNotPassThroughABearBetweenTwoSteps) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" ammo="10" damage="12" range="40")", R"(projectile="#Bullet")",
                                            Shot("Bullet", R"(speed="600")", flying));
    // The first step would carry the bullet from one side of this bear to the other, so a test of
    // its position after each step would miss the bear.
    const Ref<Unit> thin = Bear(6);
    hero->Attack();
    game.Run(0.2);
    EXPECT_FLOAT_EQ(thin->Health(), 88) << "12 units a step over a bear 1 unit wide";
}

TEST_F(Projectiles, ExplodeOverTheirRadiusGrownByTheStatsOneBearAFrame) {
    const Ref<WeaponController> hero = Hero(R"(delay="0" ammo="10" damage="20" range="15" radius="2")",
                                            R"(projectile="#Rocket")", Shot("Rocket", R"(speed="10")", flying));
    // The radius becomes 2 x (1 + 0.5) = 3. The rocket bursts just short of the bear at 5, which
    // puts the one at 6.5 within reach and the one at 9.5 outside it.
    hero->GetComponent<StatusContainer>()->CombineStatusData(Stats("radius;0.5"));
    const Ref<Unit> first = Bear(5);
    const Ref<Unit> beside = Bear(6.5f, 100, 2);
    const Ref<Unit> outside = Bear(9.5f);
    hero->Attack();
    const Ref<Projectile> rocket = World::FindComponent<Projectile>();
    EXPECT_FLOAT_EQ(rocket->Radius(), 3);
    game.RunUntil("the rocket bursts", [&] { return first->Health() < 100; });
    EXPECT_FLOAT_EQ(first->Health(), 80);
    EXPECT_FLOAT_EQ(beside->Health(), 100) << "one a frame";
    game.Step(2);
    EXPECT_FLOAT_EQ(beside->Health(), 80);
    EXPECT_FLOAT_EQ(outside->Health(), 100);
}

TEST_F(Projectiles, ZonesTickOnEntryAndThenByTheirDelay) {
    const Ref<Unit> bear = Bear(0, 100);
    const Ref<Projectile> zone =
        game.SpawnXml(Shot("Zone", R"(dotDelay="0.5" dontDestroyOnExplode="true")",
                           R"(<Rigidbody isKinematic="true" /><SphereCollider radius="1" isTrigger="true" />)"))
            ->GetComponent<Projectile>();
    // Starts away from the bear, so that moving the zone later makes a clear entry. Its body is
    // kinematic and stays where the test puts it.
    zone->Self().SetPosition({6, 1, 0});
    zone->Self().SetActive(true);
    zone->Launch(0, 0, 4, nullptr);
    game.Step(2);
    zone->Self().SetPosition({0, 1, 0});
    game.Step(2);
    EXPECT_FLOAT_EQ(bear->Health(), 96) << "at once on entry";
    // Two more ticks of 4, one each 0.5 s, follow the one on entry: 96 - 8 = 88.
    game.Run(1.05);
    EXPECT_FLOAT_EQ(bear->Health(), 88);
    zone->Self().SetPosition({6, 1, 0});
    game.Run(1);
    EXPECT_FLOAT_EQ(bear->Health(), 88) << "nothing once it has left";
}

TEST_F(Projectiles, ALastingOneHitZoneHurtsOncePerEntry) {
    const Ref<Unit> bear = Bear(0, 100);
    const Ref<Projectile> zone =
        game.SpawnXml(Shot("Zone", R"(explodeOnContact="true" dontDestroyOnExplode="true")",
                           R"(<Rigidbody isKinematic="true" /><SphereCollider radius="1" isTrigger="true" />)"))
            ->GetComponent<Projectile>();
    zone->Self().SetPosition({6, 1, 0});
    zone->Self().SetActive(true);
    zone->Launch(0, 0, 5, nullptr);
    // Each pass leaves the bear and enters again. Two entries at 5 damage make 10, and staying
    // inside for 0.3 s adds nothing.
    for (int pass = 0; pass < 2; ++pass) {
        zone->Self().SetPosition({6, 1, 0});
        game.Run(0.3);
        zone->Self().SetPosition({0, 1, 0});
        game.Run(0.3);
    }
    EXPECT_FLOAT_EQ(bear->Health(), 90);
    EXPECT_FALSE(zone->HasHit());
}

TEST_F(Projectiles, HomeOnTheNearestBearAndFlyOnWhenNoneIsLeft) {
    const Ref<Projectile> missile =
        game
            .SpawnXml(Shot(
                "Missile", R"(speed="8" homing="true" faceTarget="true" targetAlliance="enemy")",
                R"(<Rigidbody isKinematic="true" useGravity="false" /><SphereCollider radius="0.2" isTrigger="true" />)"))
            ->GetComponent<Projectile>();
    // About 11 units away on the diagonal, so at speed 8 the missile is still under way after 1 s.
    const Ref<Unit> bear = Bear(8, 100, 8);
    missile->Self().SetActive(true);
    missile->Launch(30, 0, 7, nullptr);
    game.Run(1);
    ASSERT_TRUE(missile) << "it has not arrived yet";
    EXPECT_GT(missile->Self().Position().z, 4) << "it turns toward the bear";
    bear->Self().Destroy();
    game.Step();
    // The missile was launched along x with a range of 30. Without a target it makes for that
    // point on the axis, so its x grows while its z falls back toward 0.
    const Vec3 before = missile->Self().Position();
    game.Run(0.5);
    EXPECT_GT(missile->Self().Position().x, before.x) << "without a bear it heads on along its launch";
    EXPECT_LT(missile->Self().Position().z, before.z) << "for the point its range ahead of where it set off";
}

TEST_F(Projectiles, KeepOnlyTheNewestUpToTheWeaponsLimit) {
    // A range of 0 leaves the mines where they are laid, and no bear is there to set them off, so
    // it is the limit of 2 that removes one.
    const Ref<WeaponController> hero =
        Hero(R"(delay="0" ammo="10" range="0")", R"(projectile="#Mine" maxProjectileCount="2")",
             Shot("Mine", R"(explodeOnContact="true")", R"(<SphereCollider radius="0.5" isTrigger="true" />)"));
    std::vector<Ref<Projectile>> mines;
    for (int mine = 0; mine < 3; ++mine, game.Step()) {
        hero->Attack();
        // The newest projectile is at the back of the list, so mines[0] is the oldest and the one
        // to go.
        mines.push_back(hero->weapon->instanceProjectiles.back());
    }
    game.Step();
    EXPECT_FALSE(mines[0]);
    EXPECT_TRUE(mines[1]);
    EXPECT_TRUE(mines[2]);
    EXPECT_EQ(hero->weapon->instanceProjectiles.size(), 2);
}

TEST_F(Projectiles, ADeployableTakesItsStrengthFromTheShotAndJoinsTheHeroes) {
    const Ref<SceneObject> decoy = game.SpawnXml(R"(
        <Object name="Decoy" active="false">
          <Projectile damage="40" /><Unit />
          <Weapon name="Quills"><weaponData id="quills" /></Weapon>
          <SetDeployable projectileRef="#Decoy" unit="#Decoy" weapon="#Quills" healthMultiplier="10" damageMultiplier="0.5" />
        </Object>)");
    // Activation hands the strength on: the weapon gets 40 x 0.5 = 20 damage and the unit 40 x 10
    // = 400 health, both from the damage of the projectile.
    decoy->SetActive(true);
    game.Step();
    EXPECT_FLOAT_EQ(decoy->At("Quills").GetComponent<Weapon>()->weaponData->damage, 20);
    EXPECT_FLOAT_EQ(decoy->GetComponent<Unit>()->GetMaxHealth(), 400);
    EXPECT_FLOAT_EQ(decoy->GetComponent<Unit>()->Health(), 400);
    EXPECT_TRUE(Lists::Contains(GameController::Units(Alliance::player), decoy->GetComponent<Unit>()));
}

TEST_F(Projectiles, ACloneTakesTheDamageOfItsSource) {
    const Ref<SceneObject> shell = game.SpawnXml(R"(
        <Object name="Shell"><Projectile damage="33" />
          <Object name="Bomblet" active="false"><Projectile damage="1" />
            <ProjectileClone projectileToClone="#Shell" targetClone="#Bomblet" /></Object>
        </Object>)");
    // The bomblet starts inactive and takes over the 33 on activation, without a game step in
    // between.
    shell->At("Bomblet").SetActive(true);
    EXPECT_FLOAT_EQ(shell->At("Bomblet").GetComponent<Projectile>()->damage, 33);
}
