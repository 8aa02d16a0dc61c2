#pragma once

#include "platform/scene/Component.h"

class Unit;
class Weapon;
class WeaponController;

/// Drags whatever its controller hits to the attacker's feet.
class PullTarget final : public Component {
public:
    static void Describe(Type<PullTarget>& type);

    void PullUnit(Ref<Unit> other, Ref<Weapon> usedWeapon);

private:
    void OnStart() override;

    Ref<WeaponController> weaponController;
};
