/*
 * Tests the hero as a whole on an opened stage: weapon slots, counted control, health and levels,
 * ammunition, equipment, the stick, cooking, and the stats she brings from her record. Each test
 * opens the stage, which builds her from the selected character and the saved record, so changes
 * to the record come before Open. The tests then act through her controller, events or simulated
 * touches, and run game time wherever a lock or refresh needs it.
 */
#include <gtest/gtest.h>

#include "app/widgets/AnimationHelper.h"
#include "combat/pickups/WeaponPickupController.h"
#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponButton.h"
#include "combat/weapons/WeaponController.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/FormulaData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/StageFixture.h"

namespace {

class Hero : public StageFixture {
protected:
    // Opening builds the hero anew, so references to an earlier one must be fetched again.
    PlayerController& Open(const std::string& stageId = "9-1") {
        StageData row = Row(3);
        row.id = stageId;
        StageFixture::Open(row);
        return *PlayerController::Instance();
    }

    static Ref<Weapon> Held(PlayerController& hero) { return hero.weaponController->weapon; }
};

}  // namespace

TEST_F(Hero, ASlotPressFiresTheWeaponInHandAndAnotherSlotWaitsOutTheChangeLock) {
    PlayerController& hero = Open();
    ASSERT_EQ(hero.weapons.size(), 3u);
    ASSERT_EQ(Held(hero), hero.weapons[0]);
    // Longer than the 0.2 s change lock, so a weapon change made while the stage opened cannot
    // hold back the presses below.
    game.Run(0.3);

    hero.ChangeWeapon(0, false);
    EXPECT_TRUE(hero.weaponController->IsPressed()) << "the slot in hand pulls the trigger";
    // Lets the trigger go, so that the change of slot is tested without a held press.
    hero.WeaponRelease();

    hero.ChangeWeapon(1, false);
    EXPECT_EQ(Held(hero), hero.weapons[1]);
    EXPECT_TRUE(hero.weapons[1]->Self().IsActive());
    EXPECT_FALSE(hero.weapons[0]->Self().IsActive()) << "only the chosen weapon shows";
    hero.ChangeWeapon(2, false);
    EXPECT_EQ(Held(hero), hero.weapons[1]) << "a change within 0.2 s of the last is ignored";
    hero.ChangeWeapon(2, true);
    EXPECT_EQ(Held(hero), hero.weapons[2]) << "a forced change is not";
    // The lock counts from the forced change as well, and 0.25 s is enough to pass it.
    game.Run(0.25);
    hero.ChangeWeapon(0, false);
    EXPECT_EQ(Held(hero), hero.weapons[0]);
}

TEST_F(Hero, ControlIsCountedAndAHeldSlotActsWhenItReturns) {
    PlayerController& hero = Open();
    game.Run(0.3);
    hero.SetControlable(false);
    hero.SetControlable(false);
    // Slot names count from one, so this button belongs to weapons[1].
    const Ref<WeaponButton> slot2 = World::Find("Slot 2")->GetComponent<WeaponButton>();
    // The press has no effect yet, but the button stays held until the release further down.
    slot2->Press(true);
    EXPECT_EQ(Held(hero), hero.weapons[0]) << "no change without control";
    hero.SetControlable(true);
    EXPECT_FALSE(hero.Controlable()) << "one give-back of two leaves control off";
    EXPECT_EQ(Held(hero), hero.weapons[0]);
    // The second give-back brings the count of two to zero, and the held button is acted on within
    // this same call, without a step.
    hero.SetControlable(true);
    EXPECT_TRUE(hero.Controlable());
    EXPECT_EQ(Held(hero), hero.weapons[1]) << "the button held through the lock acts at once";
    slot2->Press(false);
    EXPECT_FALSE(hero.weaponController->IsPressed());
}

TEST_F(Hero, HealthFollowsTheLevelAndTheFlatBonusOnlyRaisesTheMaximum) {
    PlayerController& hero = Open();
    Unit& unit = *hero.unit;
    const auto hpCharacter = [](int level) {
        return static_cast<float>(FormulaData::GetFormulaValue("hpCharacter", level));
    };
    EXPECT_FLOAT_EQ(unit.GetMaxHealth(), hpCharacter(1));
    EXPECT_FLOAT_EQ(unit.Health(), unit.GetMaxHealth()) << "the first level's report fills her";

    // The hp value is a share and hpConst a flat amount: 0.5 makes the maximum 1.5 times the
    // level's value, and 30 comes on top at the refresh.
    hero.statusContainer->CombineStatusData(StatusContainer::ParseStatusData("hp;0.5,hpConst;30").value());
    // The loss of 40 lets the fill at the level-up show.
    unit.AddHealth(-40, "Bear");
    // Raising the event only reports level 4 to its listeners. The level in use is set separately
    // by SetUsedLevel, before the periodic refresh reads it.
    hero.expGameplay->onLevelUp.Raise(4);
    EXPECT_FLOAT_EQ(unit.GetMaxHealth(), hpCharacter(4) * 1.5f);
    EXPECT_FLOAT_EQ(unit.Health(), hpCharacter(4) * 1.5f) << "a level-up fills her";
    hero.expGameplay->SetUsedLevel(4);
    // Leaves time for the refresh. It raises the maximum by 30 and leaves health alone, so she
    // ends 30 short of full.
    game.Run(0.15);
    EXPECT_FLOAT_EQ(unit.GetMaxHealth(), hpCharacter(4) * 1.5f + 30) << "the refresh adds the flat bonus";
    EXPECT_FLOAT_EQ(unit.Health(), hpCharacter(4) * 1.5f) << "but not to her health";

    // The loss is far above her maximum, and health stops at 0.
    unit.AddHealth(-10000, "Bear");
    hero.expGameplay->onLevelUp.Raise(5);
    EXPECT_EQ(unit.Health(), 0) << "a level-up does not raise the fallen";
}

TEST_F(Hero, TheStageShowsHerLevelAndWhatSheEarnsTowardsTheNext) {
    PlayerController& hero = Open();
    game.Run(0.2);
    const Label& level = *World::Find("Hero Level")->GetComponent<Label>();
    const Image& fill = *World::Find("Exp Fill")->GetComponent<Image>();
    EXPECT_EQ(level.Text(), "Lv 1");
    const float needed = hero.expGameplay->UsedExpNeeded(1);
    // Half of what level 1 needs puts the bar at one half.
    hero.expGameplay->ExpPlus(needed / 2);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.02f);
    // In all she has now earned 1.5 times what the first level needs, enough to pass it with some
    // left over.
    hero.expGameplay->ExpPlus(needed);
    EXPECT_EQ(level.Text(), "Lv 2") << "a level-up shows at once";
    EXPECT_EQ(CharacterSelect::SelectedCharacterProgress().level, 2) << "and is in her record";
}

TEST_F(Hero, AmmunitionRefillsRoundHalvesToEven) {
    PlayerController& hero = Open();
    const Ref<Weapon> pistol = hero.weapons[1];
    const Ref<Weapon> carbine = hero.weapons[2];
    ASSERT_EQ(pistol->MaxAmmo(), 60);
    ASSERT_EQ(carbine->MaxAmmo(), 150);
    struct Case {
        float share;
        int pistol;
        int carbine;
    };
    // The maximums of 60 and 150 are chosen to meet halves: 150 * 0.25 = 37.5 goes up to 38, 150 *
    // 0.15 = 22.5 goes down to 22, and 60 * 0.375 = 22.5 goes down to 22. The 56.25 of the last
    // case is simply rounded to the nearest.
    for (const Case& refill : {Case{0.25f, 15, 38}, Case{0.15f, 9, 22}, Case{0.375f, 22, 56}}) {
        pistol->SetAmmo(0);
        carbine->SetAmmo(0);
        hero.PlusAmmo(refill.share);
        EXPECT_EQ(pistol->Ammo(), refill.pistol) << refill.share;
        EXPECT_EQ(carbine->Ammo(), refill.carbine) << refill.share;
    }
    // A gain of 1 doubles the refill, so 60 * 0.25 becomes 30 instead of 15.
    hero.statusContainer->CombineStatusData(StatusContainer::ParseStatusData("ammoGain;1").value());
    pistol->SetAmmo(0);
    hero.PlusAmmo(0.25f);
    EXPECT_EQ(pistol->Ammo(), 30) << "ammoGain raises the refill";
    // Five times the maximum is asked for, on top of the 30 already there.
    hero.PlusAmmo(5);
    EXPECT_EQ(pistol->Ammo(), 60) << "a refill stops at the maximum";
    EXPECT_EQ(hero.weapons[0]->Ammo(), 0) << "a blade has nothing to refill";
}

TEST_F(Hero, ALentWeaponKnockedAwayIsGivenBackAndTakesNoSlot) {
    PlayerController& hero = Open();
    game.Run(0.3);
    WeaponPickupController& hands = *hero.GetComponent<WeaponPickupController>();
    // Level 1, no time limit and full rounds, so neither time nor an empty weapon can end this
    // loan before the knock does.
    hands.Pickup(Assets::Load<SceneObject>("templates/weapons/pickups/dynamite")->GetComponent<Weapon>(), 1, 0, 0);
    const Ref<Weapon> lent = hands.PickedWeapon();
    ASSERT_EQ(Held(hero), lent);
    hero.DisableWeapon();
    game.Run(0.2);
    EXPECT_FALSE(hands.PickedWeapon()) << "the lent copy ends as its time would end it";
    EXPECT_EQ(Held(hero), hero.weapons[0]) << "and she holds her first slot again";
    EXPECT_TRUE(hero.weapons[0] && hero.weapons[1] && hero.weapons[2]) << "no slot of hers is taken";
    // A lent weapon must not count among the disabled ones, since none of her own slots was lost.
    EXPECT_EQ(hero.disabledWeaponCount, 0);
    EXPECT_TRUE(World::Find("Attack")->IsActive()) << "nor its button";
}

TEST_F(Hero, EquipmentOnTheRecordBeatsTheTutorialsEmptiedSlots) {
    Open("Tutorial 1");
    PlayerController* hero = PlayerController::Instance().Get();
    EXPECT_EQ(CharacterSelect::SelectedCharacter()->Name(), "Vovev");
    EXPECT_TRUE(hero->weapons[0]);
    EXPECT_FALSE(hero->weapons[1]) << "the first tutorial fights with one weapon";
    EXPECT_FALSE(hero->weapons[2]);
    EXPECT_FALSE(hero->weaponImages[1]->Self().Parent()->IsActive()) << "and hides the empty slots' buttons";

    // Written to the record between the two openings. One equipped weapon is enough to replace the
    // tutorial's whole loadout, which is why slot 0 is empty afterwards.
    DataStorage::instance->characterWeapons.At("Vovev")[2] = DataStorage::allWeaponsDict.At("sn_t1");
    Open("Tutorial 1");
    // The second Open leaves the old pointer behind, so the hero is fetched again.
    hero = PlayerController::Instance().Get();
    ASSERT_EQ(hero->weapons.size(), 3u);
    EXPECT_FALSE(hero->weapons[0]) << "what the record equips replaces the tutorial's loadout";
    ASSERT_TRUE(hero->weapons[2]);
    EXPECT_EQ(hero->weapons[2]->Id(), "sn_t1");
    EXPECT_EQ(Held(*hero), hero->weapons[2]) << "she holds the first filled slot";
}

TEST_F(Hero, TheStickTakesNearUprightStrokesAsUprightAndIgnoresATremble) {
    PlayerController& hero = Open();
    const Vec2 centre = game.Reach("Stick");
    const SceneObject& knob = *World::Find("Knob");
    const Rigidbody& body = *hero.GetComponent<Rigidbody>();

    // The stroke leans about 22 degrees from upright, and its length is about 27. The knob still
    // goes to (0, 30), straight up and at the full radius.
    game.PressAt(centre + Vec2(10, 25));
    game.Step(2);
    EXPECT_NEAR(glm::distance(Vec2(knob.LocalPosition()), Vec2(0, 30)), 0, 0.01f) << "snapped upright, at the rim";
    EXPECT_NEAR(body.Velocity().x, 0, 1e-4f) << "she walks in depth only";
    EXPECT_GT(body.Velocity().z, 0);

    // The move is relative: from (10, 25) it leads to (4, 3), which is exactly 5 from the centre.
    game.MoveFinger(Vec2(-6, -22));
    game.Step(2);
    EXPECT_EQ(Vec2(knob.LocalPosition()), Vec2(0)) << "a touch 5 from the centre is the centre";
    EXPECT_EQ(body.Velocity(), Vec3(0));

    // From (4, 3) this leads to (-36, 3), well past the rim on the left.
    game.MoveFinger(Vec2(-40, 0));
    game.Step(2);
    EXPECT_LT(body.Velocity().x, 0) << "a stroke to the left walks left";
    game.Release();
    game.Step(2);
    EXPECT_EQ(Vec2(knob.LocalPosition()), Vec2(0));
    EXPECT_EQ(body.Velocity(), Vec3(0)) << "letting go stops her";
}

TEST_F(Hero, TheEndOfTheCookingServesTheDishAndHandsBackWeaponAndControl) {
    PlayerController& hero = Open();
    game.Run(0.3);
    Animator& animator = *hero.animator;
    int served = 0;
    // Counts the calls of the animation's function; the dish is served from there and not from the
    // trigger itself.
    animator.GetComponent<AnimationHelper>()->listFunction["skillVovev"].Subscribe(&hero, [&] { ++served; });
    // Control and weapon are taken away by hand, as the state in which cooking runs; the end of
    // the animation has to give both back.
    hero.SetControlable(false);
    hero.weaponController->Deactivate();
    animator.SetTrigger("cooking");
    // Half a second of cooking serves nothing and returns nothing. That waits for the second
    // trigger.
    game.Run(0.5);
    EXPECT_EQ(served, 0);
    EXPECT_FALSE(hero.Controlable());
    animator.SetTrigger("cooking done");
    game.Run(0.2);
    EXPECT_EQ(served, 1) << "the dish is served as the cooking ends";
    EXPECT_TRUE(hero.Controlable());
    EXPECT_TRUE(hero.weaponController->weapon->Self().IsActive()) << "her weapon is back in hand";
}

TEST_F(Hero, HerBondAndTalentsReachHerStats) {
    // Bond and talents are written before Open, because her stats are put together from the record
    // when the stage opens.
    CharacterProgressSecure& record = CharacterSelect::SelectedCharacterProgress();
    record.bondLevel = 2;
    record.talentLevels.Add("vazad_light_step", 3);
    PlayerController& hero = Open();
    const StatusContainerData& data = hero.statusContainer->data;
    EXPECT_FLOAT_EQ(data.GetTotalValue(StatusType::attack), 0.02f) << "the bond's second level gives its attack";
    // The talent is found by the id of its skill, not by its key in the record; the skill's id
    // ends in the learned level, 3.
    const auto talent = std::ranges::find(data.skillStatuses, std::string("talent_vazad_speed3"),
                                          [](const Ref<SkillStatus>& skill) { return skill->id; });
    EXPECT_NE(talent, data.skillStatuses.end()) << "a talent fights at the level she learned it";
}

TEST_F(Hero, HerCriticalHitsAddHalfAgainWithoutAnySkill) {
    PlayerController& hero = Open();
    const Ref<Unit> bear = game.SpawnXml(R"(<Object name="Bear"><Unit health="100" /></Object>)")->GetComponent<Unit>();
    // Works on a separate set of stats, so the added critical rate does not stay with the hero.
    StatusContainerData stats = hero.statusContainer->data.Combined(nullptr);
    // A rate of 1 makes every hit critical, so the result does not hang on chance.
    stats.statusValues.push_back(std::make_shared<StatusValue>(StatusType::criticalRate, 1));
    ASSERT_TRUE(hero.weaponController->Impact(bear->Self(), bear->Self().Position(), 10, nullptr, &stats));
    // The hit of 10 grows by half to 15, and 100 - 15 leaves 85.
    EXPECT_FLOAT_EQ(bear->Health(), 85);
    EXPECT_EQ(bear->dmgType, "critical");
}
