#pragma once

#include "platform/scene/Component.h"

class Projectile;
class Unit;
class Weapon;

/// Makes a deployed projectile a fighter of the player's side: its own weapon hits, and its health lasts, in
/// proportion to the projectile's damage.
class SetDeployable final : public Component {
public:
    static void Describe(Type<SetDeployable>& type);

    Ref<Projectile> projectileRef;
    Ref<Unit> unit;
    /// Carries a row of its own, which this writes.
    Ref<Weapon> weapon;
    float healthMultiplier = 1;
    float damageMultiplier = 1;

private:
    void OnStart() override;
};
