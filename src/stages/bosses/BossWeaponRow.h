#pragma once

class Weapon;

/// The rows of a boss's second weapons are the table's and carry their damage as a multiple of its strike: each
/// weapon takes a copy of its own row, so that the boss may write into it, and the strike's damage times that multiple.
namespace BossWeaponRow {

void ScaleToStrike(Weapon& weapon, const Weapon& strike);

}  // namespace BossWeaponRow
