#pragma once

#include <vector>

#include "stages/bosses/BossController.h"

class Collider;
class Weapon;

/// Dezuz Ovoz, the great beast of the high pass: it bites whoever comes near and stomps at close range, from its first
/// phase charges through the hero, and from its second leaps to the field's left edge and sweeps the field with the
/// beam of its eyes.
class MollyBearController final : public BossController {
public:
    static void Describe(Type<MollyBearController>& type);

    /// Called by the dash animation: charges to `targetDash`, hurting whoever it meets on the way.
    void DashExecute();
    Vec3 TargetDash() const { return targetDash; }
    bool Dashing() const { return dashing; }

    /// Units a second of the dash and of the leap to the laser's spot.
    static constexpr float rushSpeed = 10;
    /// How far beyond the aimed point a dash ends.
    static constexpr float dashOvershoot = 3;

protected:
    void SetUp() override;
    Routine AttackPattern() override;

private:
    Routine TryLaser();
    Routine Dash();
    Routine Stomp();
    Vec3 LaserSpot() const;
    void FireLaser();
    void UseWeapon(const Ref<Weapon>& weapon);
    /// Turns to the side of `point`, also while an attack holds the body still.
    void Face(Vec3 point);
    void OnDashContact(const Ref<Collider>& other);

    Ref<Weapon> biteWeapon;
    Ref<Weapon> stompWeapon;
    Ref<Weapon> dashWeapon;
    Ref<Weapon> laserWeapon;
    Ref<Collider> dashCollider;
    Vec3 targetDash{0};
    bool dashing = false;
    bool leaping = false;
    /// The wind-up before the leap to the laser's spot.
    RoutineHandle leap;
    /// Whom the dash under way has hurt already: once a dash each.
    std::vector<Ref<Collider>> dashHits;
};
