/*
 * Checks how weapons derive their level cap, ammunition, price, damage, glow and stats from a row,
 * and how those stats reach the hero who holds them. Where a test starts from the fixture's Hero,
 * Take has already linked weapon and controller, filled the weapon's rounds and activated the
 * controller, so the held weapon starts full with its stats applied. Tests that need an earlier
 * state, such as a weapon that nobody holds, spawn their own objects.
 */
#include "combat/weapons/MaterialGlow.h"
#include "combat/weapons/WeaponFixture.h"
#include "data/hub/DataStorage.h"
#include "data/tables/FormulaData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "support/LogCapture.h"

using Weapons = WeaponTest;

TEST_F(Weapons, CapTheirLevelByTheRarityOfTheirItem) {
    const struct {
        const char* id;
        int cap;
    } cases[] = {{"melee_t1", 40}, {"sn_t1", 60}, {"rpg_t2", 60}, {"sg_t1", 20}, {"dynamite", 100}};
    // Level 55 falls between the caps: with a cap of 40 the weapon stops at 40 and is maxed, with
    // a cap of 60 it keeps 55 and can still rise.
    for (const auto& [id, cap] : cases) {
        const Ref<SceneObject> object = game.SpawnXml(fmt::format(R"(<Weapon><weaponData id="{}" /></Weapon>)", id));
        const Ref<Weapon> weapon = object->GetComponent<Weapon>();
        weapon->SetLevel(55);
        EXPECT_EQ(weapon->Level(), std::min(55, cap)) << id;
        EXPECT_EQ(weapon->IsMaxed(), cap <= 55) << id;
    }
    const Ref<Weapon> pistol = DataStorage::allWeaponsDict.At("hg_t1");
    // The error has to be announced before the call that logs it. The refused call leaves the
    // shared template at level 1, not 7.
    game.errors.Expect("Can't set weapon level in Global References");
    pistol->SetLevel(7);
    EXPECT_EQ(pistol->Level(), 1) << "a template follows the save";
}

TEST_F(Weapons, DeriveAmmunitionPriceAndAChainsShareFromTheirRow) {
    const Ref<WeaponController> hero = Hero(R"(ammo="15" basePrice="100" damage="30")", R"(weaponChain="#Chain")",
                                            R"(<Weapon name="Chain"><weaponData id="chain" damage="0.5" /></Weapon>)");
    const Ref<Weapon> gun = hero->weapon;
    EXPECT_EQ(gun->MaxAmmo(), 15);
    gun->SetAmmo(-3);
    EXPECT_EQ(gun->Ammo(), 0);
    gun->SetAmmo(99);
    EXPECT_EQ(gun->Ammo(), 15);

    // The bonus is a fraction added to one: 15 * (1 + 0.5) = 22.5, and the cast to whole rounds
    // drops the half.
    hero->GetComponent<StatusContainer>()->CombineStatusData(Stats("maxAmmo;0.5"));
    EXPECT_EQ(gun->MaxAmmo(), 22) << "22.5 truncated";

    gun->SetLevel(40);
    // Kept in a local because Price follows the current level, which the next line changes.
    const int atForty = gun->Price();
    gun->SetLevel(41);
    // The formula's value is truncated before the factor of five, so 10.9 would give 50 and not
    // 54. Level 41 is priced without the factor.
    EXPECT_EQ(atForty, 5 * static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 40, 100)));
    EXPECT_EQ(gun->Price(), static_cast<int>(FormulaData::GetFormulaValue("priceWeapon", 41, 100)));

    // Back at level 1 the gun deals its row's 30. The chain's 0.5 is a share of its parent's
    // damage, 30 * 0.5 = 15, so parentWeapon must be set before Damage is read.
    gun->SetLevel(1);
    const Ref<Weapon> chain = gun->weaponChain;
    chain->parentWeapon = gun;
    EXPECT_FLOAT_EQ(chain->Damage(), 15);
}

TEST_F(Weapons, ReadTheirAmmunitionBonusBeforeAnyWeaponIsInHand) {
    const Ref<SceneObject> hero = game.SpawnXml(R"(
        <Object name="Hero"><StatusContainer /><WeaponController />
          <Weapon name="Gun"><weaponData id="gun" ammo="10" /></Weapon>
        </Object>)");
    const Ref<WeaponController> controller = hero->GetComponent<WeaponController>();
    const Ref<Weapon> gun = hero->At("Gun").GetComponent<Weapon>();
    gun->GetStatusContainer().ParseStatusData("maxAmmo;1", false);
    // Only the weapon points at the controller; the controller's own weapon stays empty. The bonus
    // can therefore come only from the gun's own stats, 10 * (1 + 1) = 20, and the expectations
    // below check that reading it leaves neither a weapon nor a stat behind on the hero.
    gun->weaponController = controller;
    EXPECT_EQ(gun->MaxAmmo(), 20) << "its own stats count";
    EXPECT_FALSE(controller->weapon) << "and no weapon is left in hand";
    EXPECT_FLOAT_EQ(controller->GetComponent<StatusContainer>()->data.GetTotalValue(StatusType::maxAmmo), 0);
}

TEST_F(Weapons, GlowByTheirLevel) {
    const struct {
        int level;
        // Levels 20 and 21 stand on both sides of the first glow step. The id is one whose cap is
        // 100, so the highest case isn't cut down.
        Color glow;
    } cases[] = {{20, Color::Black()}, {21, Color(0, 1, 0, 1)}, {60, Color(0, 0, 1, 1)}, {100, Color(1, 0.5f, 0, 1)}};
    for (const auto& [level, glow] : cases) {
        const Ref<SceneObject> object = game.SpawnXml(fmt::format(
            R"(<Object active="false"><Weapon level="{}"><weaponData id="dynamite" /></Weapon><MaterialGlow />
               <SpriteRenderer name="Look" sprite="art/weapons/dynamite" /></Object>)",
            level));
        object->SetActive(true);
        game.Step();
        EXPECT_EQ(object->GetComponent<MaterialGlow>()->GlowColor(), glow) << level;
    }
}

TEST_F(Weapons, ShowTheirAmmunitionAndTheHeldWeaponsAfterAChain) {
    const Ref<WeaponController> hero =
        Hero(R"(ammo="12")", R"(weaponChain="#Chain")",
             R"(<Weapon name="Chain"><weaponData id="chain" ammo="3" damage="0.5" /></Weapon>)");
    const Ref<Label> label = game.SpawnXml(R"(<Label name="Ammo" />)")->GetComponent<Label>();
    hero->ammoText = label;
    // Take fills only the held weapon, so the chain gets its rounds here. One attack then costs
    // one round from each, 12 to 11 and 3 to 2, and the label must still show the held weapon's
    // count.
    hero->weapon->weaponChain->SetAmmo(3);
    hero->Attack();
    EXPECT_EQ(label->Text(), "11/12");
    EXPECT_EQ(hero->weapon->weaponChain->Ammo(), 2) << "the chain uses its own rounds";
}

TEST_F(Weapons, TakenInHandBringTheirStatsAndTakeTheLastOnesAway) {
    const Ref<WeaponController> hero =
        Hero(R"(ammo="5")", "", R"(<Weapon name="Spare"><weaponData id="spare" /></Weapon>)");
    const Ref<Weapon> gun = hero->weapon;
    const Ref<Weapon> spare = gun->Self().At("Spare").GetComponent<Weapon>();
    const auto total = [&] { return hero->GetComponent<StatusContainer>()->data.GetTotalValue(StatusType::attack); };
    // Hero has already activated the gun, so it is put away before its stats are written, and the
    // next Activate brings them in.
    hero->Deactivate();
    gun->GetStatusContainer().ParseStatusData("attack;0.1", false);
    spare->GetStatusContainer().ParseStatusData("attack;0.25", false);

    hero->Activate();
    EXPECT_FLOAT_EQ(total(), 0.1f);
    // The weapon is swapped without a Deactivate in between. Activate itself must remove the gun's
    // share, or the total would be 0.35.
    hero->weapon = spare;
    hero->Activate();
    EXPECT_FLOAT_EQ(total(), 0.25f);
    hero->Deactivate();
    EXPECT_FLOAT_EQ(total(), 0);
    EXPECT_FALSE(spare->Self().IsActive());
}

TEST_F(Weapons, RefreshFromTheirRowReplacingTheirStatsOrKeepingAMissingRow) {
    const Ref<Weapon> weapon =
        game.SpawnXml(R"(<Weapon><weaponData id="melee_t2" /></Weapon>)")->GetComponent<Weapon>();
    const auto knockback = [&] { return weapon->GetStatusContainer().data.GetTotalValue(StatusType::knockback); };
    weapon->RefreshData();
    EXPECT_EQ(weapon->weaponData->weaponName, "Skillet of Reckoning");
    EXPECT_FLOAT_EQ(knockback(), 0.2f);
    // A refresh that appended the row's stats would give 0.4 here.
    weapon->RefreshData();
    EXPECT_FLOAT_EQ(knockback(), 0.2f) << "replaced, not appended";

    // New data with nothing but an id: the refresh has to find the rest, and the 0.2 from the
    // former row must go.
    weapon->weaponData = std::make_shared<WeaponData>();
    weapon->weaponData->id = "melee_t1";
    weapon->RefreshData();
    EXPECT_FLOAT_EQ(knockback(), 0) << "a row without stat text leaves none";

    LogCapture log;
    const auto kept = std::make_shared<WeaponData>();
    kept->id = "no_such_weapon";
    weapon->weaponData = kept;
    weapon->RefreshData();
    // Compares pointers, so the very object that was set must still be there, not an equal copy.
    EXPECT_EQ(weapon->weaponData, kept);
    EXPECT_EQ(log.messages, std::vector<std::string>{"cannot find no_such_weapon in Weapon Data sheet"});
}
