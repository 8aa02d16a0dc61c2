/*
 * Sets a boss up on the stage, starts its attack routine and follows its health through phases.
 * SetUp takes over the stage's health bar, name and music, then subscribes CheckPhase to damage. A
 * derived boss supplies AttackPattern, and StartAttackPattern may be called again to restart it.
 */
#include "stages/bosses/BossController.h"

#include <cmath>
#include <stdexcept>

#include "combat/faces/ExpressionController.h"
#include "app/language/LanguageController.h"
#include "combat/units/Unit.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"

void BossController::Describe(Type<BossController>& type) {
    type.Base<EnemyController>();
    type.Field("pauseAttack", &BossController::pauseAttack);
    type.Field("phaseCount", &BossController::phaseCount);
    type.Field("music", &BossController::music);
    type.Field("onPhaseChange", &BossController::onPhaseChange);
    type.Action("SetMovePause", &BossController::SetMovePause);
}
REGISTER_TYPE(BossController);

void BossController::SetUp() {
    EnemyController::SetUp();
    onBossSpawn.Raise(this);
    const Ref<GameController> controller = GameController::instance;
    bodyAnimator = Self().GetComponentInChildren<Animator>();
    if (controller && controller->BossHealthBar()) {
        // The two ShowHealthBar calls enclose the swap: the first still meets the enemy's own bar,
        // the second the stage's.
        enemyEntity->ShowHealthBar(false);
        unit->healthUI = controller->BossHealthBar();
        enemyEntity->ShowHealthBar(true);
    }
    unit->SetHealth(unit->Health());
    if (controller && controller->BossNameText())
        controller->BossNameText()->SetText(LanguageController::Translate(enemyEntity->enemyData.enemyName));
    if (controller && music) controller->ChangeMusic(music);
    expression = Self().GetComponentInChildren<ExpressionController>();
    unit->onDamaged.Subscribe(this, [this] { CheckPhase(); });
    unit->knockbackResist = 1;
    // The frame's delay lets a derived SetUp finish what it does after this one before its attack
    // routine starts.
    ExtendedBehaviour::WaitSeconds(*this, Wait::Frame(), [this] { StartAttackPattern(); });
}

void BossController::StartAttackPattern() {
    // Stopping the old routine first keeps two attack patterns from running side by side.
    corAttackPattern.Stop();
    corAttackPattern = StartRoutine(AttackPattern());
}

Routine BossController::AttackPattern() {
    throw std::logic_error(Self().Name() + " has no attack pattern of its own");
}

void BossController::CheckPhase() {
    int old = phaseIndex;
    const float slice = unit->GetMaxHealth() / static_cast<float>(phaseCount);
    // With 300 health and 3 phases a slice is 100, so 90 health left gives 210 / 100, phase 2.
    // phaseCount must be above 0.
    const int next = static_cast<int>(std::floor((unit->GetMaxHealth() - unit->Health()) / slice));
    phaseIndex = next;
    // One heavy blow can cross several phases, and each gets its drop and event. A killing blow
    // gives none, as health is tested on each turn.
    while (old < next && unit->Health() > 0) {
        unit->RandomDrop(true, false);
        ++old;
        onPhaseChange.Raise(old);
    }
}
