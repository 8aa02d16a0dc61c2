#pragma once

#include <string>
#include <vector>

#include "platform/core/types/Type.h"

/// Each names the animator trigger that takes such a weapon in hand.
enum class WeaponType { melee, assaultRifle, sniper, handgun, grenade, rpg, shotgun, chainsaw, mine, thrown };

/// A row of "Weapon Data". Delays, ammunition, damage and price are the base values of their formulas.
struct WeaponData {
    static void Describe(Type<WeaponData>& type);

    /// Also the weapon's item id.
    std::string id;
    std::string weaponName;
    WeaponType weaponType = WeaponType::melee;
    float delay = 0;
    /// 0 is unlimited.
    int ammo = 10;
    /// For a chained weapon, a factor on its parent's.
    float damage = 1;
    float range = 20;
    float radius = 0;
    float knockback = 0;
    int burst = 1;
    float burstDelay = 0;
    /// Seconds of charge before it may fire.
    float holdToShoot = 0;
    /// 1 or more has no spread.
    float accuracy = 0;
    bool piercing = false;
    bool automatic = false;
    int basePrice = 0;
    bool craftAble = false;
    /// Cost entries.
    std::vector<std::string> materials;
    std::vector<float> evolveMultiplier;
    /// Stat text.
    std::string statusData;
    std::vector<std::string> tags;
};
