#pragma once

#include "platform/scene/Component.h"

class Animator;
class Rigidbody;

/// Moves a fighter's body: the player character, enemies, allies and bosses all steer through it.
class Movement final : public Component {
public:
    static void Describe(Type<Movement>& type);

    /// Walks along `direction`, whose length does not matter; `dirOnly` turns to its side and stands. `force` acts
    /// on a disabled movement too, which stops it.
    void Move(Vec3 direction, bool dirOnly = false, bool force = false);

    bool Paused() const { return pause > 0; }
    /// Pauses are counted: each taker gives back what it took.
    void SetPaused(bool value);
    /// The last direction of real motion, or the facing; zero with `allowZero` when there was none.
    Vec3 GetDir(bool allowZero) const;
    float NotMovingDuration() const { return Time::Now() - lastMove; }
    void SetPositionX(float x);
    /// Finds the animator again, after the figure below was changed.
    void FindAnimator();

    float speed = 3;
    float speedMultiplier = 1;
    bool instantAcc = false;
    bool disableFlipping = false;
    bool forceRun = false;
    /// Game time of the last call that left the body moving.
    float lastMove = 0;
    /// The velocity at that time.
    Vec3 lastDir{0};

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<Rigidbody> rb;
    Ref<Animator> animator;
    int pause = 0;
};
