/*
 * Covers weapons lent to the hero for a while: their rounds, level, time limit, return and button.
 * Pickup puts a copy of a template weapon into her hands, and PickedWeapon gives that copy for as
 * long as the loan lasts. A loan ends by ChangeBack, by its time running out or by a press on the
 * empty weapon, and the hero then takes her first live slot.
 */
#include <gtest/gtest.h>

#include "combat/pickups/WeaponPickupController.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponButton.h"
#include "combat/weapons/WeaponController.h"
#include "stages/StageFixture.h"

namespace {

class LentWeapon : public StageFixture {
protected:
    PlayerController& Open() {
        StageData row = Row(3);
        row.enemyCount = 0;
        StageFixture::Open(row);
        return *PlayerController::Instance();
    }

    static WeaponPickupController& Hands(PlayerController& hero) {
        return *hero.GetComponent<WeaponPickupController>();
    }

    // Gives the loaded template, not a spawned weapon; the weapon to examine after a Pickup is the
    // one from PickedWeapon.
    static Ref<Weapon> Template(const std::string& id) {
        return Assets::Load<SceneObject>("templates/weapons/pickups/" + id)->GetComponent<Weapon>();
    }
};

}  // namespace

TEST_F(LentWeapon, ItsRoundsAreFullForNoneAndHeldToItsMaximum) {
    PlayerController& hero = Open();
    struct Case {
        int ammo;
        int expected;
    };
    const Ref<Weapon> launcher = Template("davivezov_launcher");
    // An expected value of -1 stands for the weapon's own maximum, which is read after the pickup.
    // Zero and negative rounds mean full, 7 is kept, and 999999 is cut to the maximum.
    for (const Case& lent : {Case{0, -1}, Case{-3, -1}, Case{7, 7}, Case{999'999, -1}}) {
        SCOPED_TRACE(lent.ammo);
        // After the template come the level, the duration in seconds, where 0 sets no limit, and
        // the rounds.
        Hands(hero).Pickup(launcher, 1, 0, lent.ammo);
        const Ref<Weapon> picked = Hands(hero).PickedWeapon();
        ASSERT_TRUE(picked);
        EXPECT_EQ(hero.weaponController->weapon, picked);
        EXPECT_EQ(picked->Ammo(), lent.expected < 0 ? picked->MaxAmmo() : lent.expected);
        // Ends this loan so that the next case starts from her own weapon.
        Hands(hero).ChangeBack();
    }
}

TEST_F(LentWeapon, ItsLevelKeepsWithinItsCap) {
    PlayerController& hero = Open();
    Hands(hero).Pickup(Template("dynamite"), 55, 0, 0);
    EXPECT_EQ(Hands(hero).PickedWeapon()->Level(), 55);
    Hands(hero).ChangeBack();
    Hands(hero).Pickup(Template("dynamite"), 500, 0, 0);
    EXPECT_EQ(Hands(hero).PickedWeapon()->Level(), Hands(hero).PickedWeapon()->MaxLevel());
}

TEST_F(LentWeapon, WithoutADurationItLastsUntilItIsEmpty) {
    PlayerController& hero = Open();
    Hands(hero).Pickup(Template("dynamite"), 1, 0, 2);
    const Ref<Weapon> picked = Hands(hero).PickedWeapon();
    game.Run(20);
    EXPECT_EQ(hero.weaponController->weapon, picked) << "no time runs out";
    picked->SetAmmo(0);
    // The lent weapon is empty, so a press on the last index ends the loan instead of firing.
    hero.ChangeWeapon(static_cast<int>(hero.weapons.size()) - 1, false);
    EXPECT_FALSE(Hands(hero).PickedWeapon()) << "a press on an empty one gives it back";
    EXPECT_EQ(hero.weaponController->weapon, hero.weapons[0]);
}

TEST_F(LentWeapon, GoingBackEarlyStopsTheTimerAndTheFirstLiveSlotIsTaken) {
    PlayerController& hero = Open();
    hero.weapons[0]->Self().Destroy();
    // After this step the reference in slot 0 is empty, but the slot keeps its place, so
    // weapons[1] is the first live one.
    game.Step();
    Hands(hero).Pickup(Template("dynamite"), 1, 3, 0);
    // The second loan begins while the first still has its 3 s to run, so going back must leave
    // neither timer alive.
    Hands(hero).Pickup(Template("dynamite"), 1, 3, 0);
    const Ref<Weapon> second = Hands(hero).PickedWeapon();
    Hands(hero).ChangeBack();
    EXPECT_EQ(hero.weaponController->weapon, hero.weapons[1]) << "the emptied first slot is passed over";
    EXPECT_FALSE(second->Self().IsActive()) << "the lent copy is put away";
    // 0.3 s outlasts the lock that follows a weapon change; otherwise the unforced change to slot
    // 2 would be ignored.
    game.Run(0.3);
    hero.ChangeWeapon(2, false);
    ASSERT_EQ(hero.weaponController->weapon, hero.weapons[2]);
    const int rounds = hero.weapons[2]->Ammo();
    // Together with the 0.3 s before, this passes the 3 s of both loans. Unchanged rounds show
    // that nothing was fired in that time either.
    game.Run(4);
    EXPECT_EQ(hero.weaponController->weapon, hero.weapons[2]) << "neither timer takes her weapon later";
    EXPECT_FALSE(hero.weaponController->IsPressed());
    EXPECT_EQ(hero.weapons[2]->Ammo(), rounds);

    Hands(hero).Pickup(Template("dynamite"), 1, 0, 1);
    Hands(hero).PickedWeapon()->SetAmmo(0);
    hero.weaponController->Press(true);
    hero.weaponController->Press(false);
    // Slot 0 is still empty from the start of the test, so the second slot is taken again.
    EXPECT_EQ(hero.weaponController->weapon, hero.weapons[1]) << "one empty press is enough";
}

TEST_F(LentWeapon, ItsButtonHeldThroughALossOfControlFiresOnAfterIt) {
    PlayerController& hero = Open();
    Hands(hero).Pickup(Template("dynamite"), 1, 0, 0);
    WeaponButton& single = *Hands(hero).singleButton;
    single.Press(true);
    EXPECT_TRUE(hero.weaponController->IsPressed());
    // The button stays held while control is away. Only the trigger is let go, and the return of
    // control pulls it again without a new press.
    hero.SetControlable(false);
    EXPECT_FALSE(hero.weaponController->IsPressed()) << "a dash lets the trigger go";
    hero.SetControlable(true);
    EXPECT_TRUE(hero.weaponController->IsPressed()) << "the held button takes it again";
    single.Press(false);
    EXPECT_FALSE(hero.weaponController->IsPressed());
}
