/*
 * Plays the first stage in a launched game and checks that weapons hurt bears. Both tests open the
 * stage, put a weapon straight into the hero's hand with Arm, place a row of idle bears with
 * Bears, work the trigger through the hero's WeaponController and count the damage with Hurt. The
 * controller stays the same from weapon to weapon, so a press is paired with a release before the
 * next weapon is armed. Leftover bears are destroyed before a new row is placed, so that a count
 * covers its own row alone.
 */
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/hub/DataStorage.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/World.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "stages/enemies/EnemyController.h"
#include "stages/run/GameController.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

using Journeys::AwaitScene;
using Journeys::OpenFirstStage;

/// Puts a copy of the weapon in the hero's hand, full, in place of the one she held.
Ref<Weapon> Arm(const std::string& id) {
    PlayerController& hero = *PlayerController::Instance();
    WeaponController& controller = *hero.weaponController;
    // The held weapon is deactivated while the controller still points at it, and destroyed after
    // that; an empty hand skips both.
    if (controller.weapon) {
        controller.Deactivate();
        controller.weapon->Self().Destroy();
    }
    const Ref<Weapon> weapon =
        PlayerController::SpawnWeapon(DataStorage::allWeaponsDict.At(id), hero.Self().At("Model"));
    // Weapon and controller point at each other, and the ammo is filled, before Activate runs on
    // the new weapon.
    weapon->weaponController = &controller;
    controller.weapon = weapon;
    weapon->SetAmmo(weapon->MaxAmmo());
    controller.Activate();
    return weapon;
}

/// A row of bears in front of the hero, who will not come closer.
std::vector<Ref<Unit>> Bears(Game& game, int count, float from) {
    const Vec3 hero = PlayerController::Instance()->Self().Position();
    std::vector<Ref<Unit>> bears;
    for (int bear = 0; bear < count; ++bear) {
        // The bears stand 1.6 apart along x, the odd ones 0.4 further in z: three bears from 3.5
        // get the offsets (3.5, 0), (5.1, 0.4) and (6.7, 0).
        const Ref<SceneObject> object = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"),
                                              hero + Vec3(from + 1.6f * static_cast<float>(bear), 0, 0.4f * (bear % 2)),
                                              std::nullopt, GameController::instance->scaler);
        object->At("Model").SetLocalAngles({0, 180, 0});
        if (const Ref<Component> behaviour = object->GetComponent<EnemyController>()) behaviour->SetEnabled(false);
        bears.push_back(object->GetComponent<Unit>());
    }
    game.Step();
    return bears;
}

/// The bears that were hurt, or are gone.
int Hurt(const std::vector<Ref<Unit>>& bears) {
    // A destroyed bear reads as a null Ref, so the null test comes first: it counts the kill and
    // keeps Health from being called. One bear gone, one wounded and one untouched give 2.
    return static_cast<int>(std::ranges::count_if(
        bears, [](const Ref<Unit>& bear) { return !bear || bear->Health() < bear->GetMaxHealth(); }));
}

}  // namespace

TEST(WeaponsJourney, EveryWeaponThatAHeroCanOwnFiresAtTheBearsInTheFirstStage) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        game.Run(1);
        WeaponController& controller = *PlayerController::Instance()->weaponController;
        std::vector<std::string> kinds;
        for (const Ref<Item>& item : Inventory::AllItemsArray()) {
            if (item->itemCategory == ItemCategory::weapon) kinds.push_back(item->Id());
        }
        // Without a floor on the list, the loop below would pass on an empty one.
        ASSERT_GE(kinds.size(), 10u);
        for (const std::string& id : kinds) {
            ASSERT_TRUE(DataStorage::allWeaponsDict.Contains(id)) << id << " has no weapon";
            const Ref<Weapon> weapon = Arm(id);
            const bool trap = weapon->weaponData->weaponType == WeaponType::mine;
            // The nearest bear stands 1.3 away for a mine and 3.5 for the other types.
            const std::vector<Ref<Unit>> bears = Bears(game, 3, trap ? 1.3f : 3.5f);
            game.Run(0.3);
            controller.Press(true);
            game.ScreenshotStrip(fmt::format("weapons/{}", id), 4, 0.06, {250, 200, 640, 330});
            game.Run(weapon->HoldToShoot() + 1.5);
            controller.Press(false);
            // Leaves time for a shot or blast that comes after the trigger is let go.
            game.Run(1);
            EXPECT_GT(Hurt(bears), 0) << id << " hurt no bear";
            for (const Ref<Unit>& bear : bears) {
                if (bear) bear->Self().Destroy();
            }
            game.Run(0.5);
        }
    }));
}

TEST(WeaponsJourney, AChargedRifleFiresOnlyWhenFullAndAGrenadeHitsAGroup) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        OpenFirstStage(game);
        game.Run(1);
        WeaponController& controller = *PlayerController::Instance()->weaponController;
        const Ref<Weapon> rifle = Arm("sn_t1");
        std::vector<Ref<Unit>> bears = Bears(game, 3, 3.5f);
        // The ammo as Arm filled it; it must be unchanged after the short press and lower after
        // the long one.
        const int full = rifle->Ammo();
        controller.Press(true);
        game.Run(0.3);
        controller.Press(false);
        game.Run(1);
        EXPECT_EQ(rifle->Ammo(), full) << "let go before the charge was full";
        EXPECT_EQ(Hurt(bears), 0);

        controller.Press(true);
        game.Run(rifle->HoldToShoot() + 0.2);
        EXPECT_TRUE(rifle->Line()->IsEnabled()) << "the sight line shows the full charge";
        game.Screenshot("weapons/charged rifle");
        controller.Press(false);
        // The smallest size is kept from the release until 20 frames after the shot, so a zoom
        // that has already ended by then still counts.
        float closest = Camera::Main()->Size();
        game.RunUntil("the shot", [&] {
            closest = std::min(closest, Camera::Main()->Size());
            return rifle->Ammo() < full;
        });
        for (int frame = 0; frame < 20; ++frame, game.Step()) closest = std::min(closest, Camera::Main()->Size());
        EXPECT_LT(closest, 4.95f) << "the camera zooms in";
        EXPECT_EQ(Hurt(bears), 3) << "the shot pierces the line";
        for (const Ref<Unit>& bear : bears) {
            if (bear) bear->Self().Destroy();
        }

        const Ref<Weapon> grenade = Arm("gr_t1");
        bears = Bears(game, 1, 4);
        // The first bear marks the centre of the group. The other two stand about 1.0 and 0.92
        // from it, on different sides, so one hit on a single bear cannot give the count of 3.
        const Vec3 at = bears[0]->Self().Position();
        for (const Vec3 beside : {Vec3(0.8f, 0, 0.6f), Vec3(-0.2f, 0, -0.9f)}) {
            const Ref<SceneObject> bear = Spawn(Assets::Load<SceneObject>("templates/enemies/brown_bear"), at + beside,
                                                std::nullopt, GameController::instance->scaler);
            bear->GetComponent<EnemyController>()->SetEnabled(false);
            bears.push_back(bear->GetComponent<Unit>());
        }
        controller.Press(true);
        game.Run(0.1);
        controller.Press(false);
        game.Run(2);
        EXPECT_EQ(Hurt(bears), 3) << "the blast reaches the whole group";
        game.Screenshot("weapons/grenade group");
    }));
}
