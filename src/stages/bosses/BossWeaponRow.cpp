/*
 * Refreshes a weapon's row, then puts a private copy with scaled damage in its place.
 */
#include "stages/bosses/BossWeaponRow.h"

#include <memory>

#include "combat/weapons/Weapon.h"

void BossWeaponRow::ScaleToStrike(Weapon& weapon, const Weapon& strike) {
    weapon.RefreshData();
    weapon.weaponData = std::make_shared<WeaponData>(*weapon.weaponData);
    weapon.weaponData->damage *= strike.weaponData->damage;
}
