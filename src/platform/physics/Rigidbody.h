#pragma once

#include "platform/scene/Component.h"

class Solid;

enum class ForceMode { force, impulse, acceleration, velocityChange };

/// Some of the three axes, written as their letters: "xz".
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    /// 0 along these axes and 1 along the others.
    Vec3 Freedom() const { return {!x, !y, !z}; }
    bool operator==(const Axes&) const = default;
};

DECLARE_TEXT_FORM(Axes);

/// Lets physics move its object, which the solid colliders on that same object stop. Setting the object's pose moves
/// the body. It is drawn between its last two steps, so whatever moves on the physics step looks smooth with a
/// kinematic one. A body of the plane is one with `freezePosition="z" freezeRotation="xy"`.
class Rigidbody final : public Component {
public:
    static void Describe(Type<Rigidbody>& type);
    Rigidbody();
    ~Rigidbody() override;

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    /// A force or an acceleration acts for one step. A kinematic body ignores all of them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::force);

    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    /// A kinematic body moves only when code moves its object.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    /// Off, its colliders meet nothing and casts miss them.
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value) { detectCollisions = value; }
    void SetFreezePosition(Axes value) { freezePosition = value; }
    void SetFreezeRotation(Axes value) { freezeRotation = value; }

private:
    friend class Simulation;
    friend class Solid;

    void OnEnable() override;
    void OnDisable() override;
    Vec3 ChangeBy(Vec3 push, ForceMode mode, float resistance) const;

    float mass = 1;
    /// The share of its speed that it loses in a second.
    float drag = 0;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    Axes freezePosition;
    /// Cut-outs stand upright unless a template frees them.
    Axes freezeRotation{true, true, true};
    Vec3 velocity{0};
    /// Radians a second.
    Vec3 angularVelocity{0};

    Vec3 beforeStep{0};
    /// How far the last step took it, code's moves on that step included.
    Vec3 stepMotion{0};
    std::unique_ptr<Solid> solid;
};
