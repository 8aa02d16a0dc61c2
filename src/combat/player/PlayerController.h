#pragma once

#include "platform/scene/Component.h"

class Weapon;

/// The hero whom the player steers in a stage.
class PlayerController final : public Component {
public:
    /// A copy of the weapon in the hand that its kind is held in: the left for blades, pistols, mines and what is
    /// thrown, the right for the rest. It keeps the template's level.
    static Ref<Weapon> SpawnWeapon(const Ref<Weapon>& weaponPref, SceneObject& characterObj);
};
