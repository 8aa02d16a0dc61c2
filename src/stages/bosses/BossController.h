#pragma once

#include "stages/enemies/EnemyController.h"

class Animator;
class AudioClip;
class ExpressionController;

/// What every boss shares: the stage's boss bar and name, its music, health phases with their drops, no knockback, and
/// one attack routine of its own.
class BossController : public EnemyController {
public:
    static void Describe(Type<BossController>& type);

    /// Called from the boss's animations.
    void SetMovePause(bool state) { pauseMove = state; }
    int PhaseIndex() const { return phaseIndex; }
    /// The animator that plays the body: the one that the weapon controller drives.
    Ref<Animator> BodyAnimator() const { return bodyAnimator; }

    /// Raised once for every phase entered, with its index.
    Event<int> onPhaseChange;
    /// Raised by every boss as it takes the field. It holds one handler: a new one replaces the last.
    static inline Event<Ref<BossController>> onBossSpawn;

protected:
    void SetUp() override;
    /// The boss's own attack routine.
    virtual Routine AttackPattern();
    void StartAttackPattern();

    bool pauseAttack = false;
    int phaseCount = 3;
    Ref<ExpressionController> expression;
    int phaseIndex = 0;
    Ref<AudioClip> music;
    RoutineHandle corAttackPattern;

private:
    void CheckPhase();

    Ref<Animator> bodyAnimator;
};
