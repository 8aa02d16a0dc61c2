#pragma once

/// The status effects, spelt as the tables spell them.
enum class StatusEffectType {
    burn,
    freeze,
    poison,
    slow,
    speed,
    strength,
    regenerate,
    bleed,
    healByMaxHp,
    disableWeapon,
    suspicious,
    attackSpeed,
    healByDamage,
    stun
};
