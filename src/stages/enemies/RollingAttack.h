#pragma once

#include "platform/scene/Component.h"

class Animator;
class EnemyController;
class RotateTransform;

/// A charge in a series of rolls across the field: each overshoots the player by a long way, and the last ends on her.
class RollingAttack final : public Component {
public:
    static void Describe(Type<RollingAttack>& type);

    /// Starts the wait for the next roll.
    void Roll();
    bool Rolling() const { return rollCount > 0; }

    float cooldown = 3;
    int maxRollCount = 4;
    float delay = 1;
    /// The weapon's reach while rolling.
    float radius = 1.5f;
    /// Units a second.
    float speed = 12;

private:
    void OnStart() override;
    /// Waits, then rolls once.
    Routine RollAfter(float wait);
    void RollOnce();
    void FinishRoll();

    Ref<SceneObject> rollingEffect;
    Ref<Animator> animator;
    Ref<RotateTransform> rotateTransform;
    float lastUse = 0;
    Ref<EnemyController> enemy;
    int rollCount = 0;
    float defRadius = 0;
    float defKnockbackResist = 0;
    RoutineHandle rolling;
};
