#pragma once

#include "platform/scene/Component.h"

class Projectile;
class Weapon;
class WeaponController;

/// A bear that carries a lit charge to the hero and goes off with it.
class Kamikaze final : public Component {
public:
    static void Describe(Type<Kamikaze>& type);

    /// Arms the blast; called by the enemy's attack animation.
    void Explode();

    Ref<WeaponController> weaponController;
    /// Carried until the blast.
    Ref<Weapon> weaponSwap;
    Ref<Projectile> projectile;
    /// The bear is spent by its own blast.
    bool diesInBlast = true;

private:
    void OnStart() override;
    void GoOff();

    Ref<Weapon> weaponMain;
    bool armed = false;
};
