#pragma once

#include <string>

#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "data/utility/GlobalRandom.h"
#include "stages/run/GameController.h"
#include "support/Game.h"

/// A hero who holds one weapon of a row given as attributes, facing right with the muzzle one unit up, and bears to
/// shoot at, on the running data hub (the weapon formulas come from its tables).
class WeaponTest : public testing::Test {
protected:
    WeaponTest() {
        game.AwaitData();
        GameController::Init();
        GlobalRandom::Generator().Seed(7);
    }

    /// `row` holds attributes of `WeaponData`; `more` goes on the `Weapon` and `children` inside it.
    /// `onHero` adds components to the hero.
    Ref<WeaponController> Hero(const std::string& row, const std::string& more = "", const std::string& children = "",
                               const std::string& onHero = "") {
        const Ref<SceneObject> hero = game.SpawnXml(fmt::format(R"(
            <Object name="Hero" layer="Player">
              <StatusContainer />{}
              <WeaponController layer="Enemy" linePref="templates/effects/combat/Tracer" weapon="#Gun" />
              <Object name="Gun" position="0 1 0">
                <Weapon spawnPoint="#Muzzle" {}><weaponData id="test_gun" {} /></Weapon>
                <Object name="Muzzle" position="0.5 0 0" />
                {}
              </Object>
            </Object>)",
                                                                onHero, more, row, children));
        const Ref<WeaponController> controller = hero->GetComponent<WeaponController>();
        Take(controller, controller->weapon);
        return controller;
    }

    /// A hero whose weapon charges for `holdToShoot` seconds and shows a line when it is full.
    Ref<WeaponController> ChargingHero(const std::string& row, const std::string& onHero = "") {
        return Hero(row + R"( accuracy="1" range="10")", "", R"(<LineRenderer enabled="false" />)", onHero);
    }

    static void Take(const Ref<WeaponController>& controller, const Ref<Weapon>& weapon) {
        weapon->weaponController = controller;
        controller->weapon = weapon;
        weapon->SetAmmo(weapon->MaxAmmo());
        controller->Activate();
    }

    Ref<Unit> Bear(float x, float health = 100, float z = 0) {
        const Ref<SceneObject> bear = game.SpawnXml(fmt::format(R"(
            <Object name="Bear" layer="Enemy" position="{} 0 {}">
              <Rigidbody isKinematic="true" />
              <CapsuleCollider radius="0.5" height="2" center="0 1 0" />
              <Unit health="{}" /><StatusContainer /><StatusEffectController />
            </Object>)",
                                                                x, z, health));
        const Ref<Unit> unit = bear->GetComponent<Unit>();
        GameController::allianceUnits.At(Alliance::enemy).push_back(unit);
        return unit;
    }

    static StatusContainerData Stats(std::string_view text) { return StatusContainer::ParseStatusData(text).value(); }

    /// Presses and lets go at once.
    void Tap(const Ref<WeaponController>& controller) {
        controller->Press(true);
        controller->Press(false);
    }

    Game game{Game::NoScene()};
};
