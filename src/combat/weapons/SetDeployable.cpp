/*
 * Runs once at start: it reads the projectile's damage, writes a share of it into a private copy
 * of the weapon's row, and turns another share into the unit's maximum health. The unit then joins
 * the list of the player's side.
 */
#include "combat/weapons/SetDeployable.h"

#include "combat/units/Unit.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/Weapon.h"
#include "stages/run/GameController.h"

REGISTER_TYPE(SetDeployable);

void SetDeployable::Describe(Type<SetDeployable>& type) {
    type.Field("projectileRef", &SetDeployable::projectileRef);
    type.Field("unit", &SetDeployable::unit);
    type.Field("weapon", &SetDeployable::weapon);
    type.Field("healthMultiplier", &SetDeployable::healthMultiplier);
    type.Field("damageMultiplier", &SetDeployable::damageMultiplier);
}

void SetDeployable::OnStart() {
    if (!projectileRef) return;
    const float damage = projectileRef->damage;
    if (weapon) {
        // A row of its own, so that the template's and the table's rows stay as they are.
        weapon->weaponData = std::make_shared<WeaponData>(*weapon->weaponData);
        // A projectile damage of 40 and a multiplier of 0.5 put 20 in the row; `Weapon::Damage`
        // still applies the level formula to that.
        weapon->weaponData->damage = damage * damageMultiplier;
    }
    if (!unit) return;
    unit->SetMaxHealth(damage * healthMultiplier, true, false);
    GameController::allianceUnits.At(Alliance::player).push_back(unit);
}
