#pragma once

/// The kinds of stat, spelt as the tables spell them. The save holds them by number, so add new ones at the end.
enum class StatusType {
    hp, exp, attack, movementSpeed, bamboo, ammoGain, burnBonus, vovevSkillCast, vovevSkillDamage, criticalRate,
    criticalDamage, defense, mpGain, poisonBonus, bleedBonus, decHoldToShoot, dropHoney, dodgeCD, ultimateDuration,
    radius, saveAmmo, accuracy, attackByAmmo, pickableHealing, range, maxAmmo, dropMedkit, dropAmmo, goldBonus,
    vazadStunDuration, attackSpeed, freezeBonus, knockback, secondChance, hpConst,
};
