#pragma once

#include "platform/scene/Component.h"

class StatusContainer;
class Weapon;

/// Fires a fighter's current weapon.
class WeaponController final : public Component {
public:
    static void Describe(Type<WeaponController>& type);

    /// The weapon in hand; none while the fighter holds nothing.
    Ref<Weapon> currentWeapon;
    /// The stats of the fighter that holds it.
    Ref<StatusContainer> statusContainer;

private:
    void OnCreate() override;
};
