/*
 * Throws the enemy at its nearest target with one impulse. Jump checks the cooldown and starts
 * Hop, which pauses the walk for a quarter of a second while the body flies.
 */
#include "stages/enemies/JiangshiJump.h"

#include "combat/movement/Movement.h"
#include "combat/units/Unit.h"
#include "platform/physics/Rigidbody.h"
#include "stages/enemies/EnemyController.h"

namespace {

constexpr float hopSeconds = 0.25f;

}  // namespace

void JiangshiJump::Describe(Type<JiangshiJump>& type) {
    type.Field("cooldown", &JiangshiJump::cooldown);
    type.Field("force", &JiangshiJump::force);
    type.Action("Jump", &JiangshiJump::Jump);
}
REGISTER_TYPE(JiangshiJump);

void JiangshiJump::OnStart() {
    enemy = GetComponent<EnemyController>();
}

void JiangshiJump::Jump() {
    if (!enemy || !enemy->IsEnabled() || Time::Now() - lastUse <= cooldown) return;
    StartRoutine(Hop());
}

Routine JiangshiJump::Hop() {
    const Ref<Unit> unit = GetComponent<Unit>();
    const Ref<Unit> target = enemy->ClosestUnit();
    if (!unit || unit->Health() <= 0 || !target) co_return;
    // Set only once the hop is certain, so a call without a living unit or a target costs no
    // cooldown.
    lastUse = Time::Now();
    const Ref<Movement> movement = GetComponent<Movement>();
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    if (movement) movement->SetPaused(true);
    if (body) body->AddForce(Normalized(target->Self().Position() - Self().Position()) * force, ForceMode::impulse);
    co_await Wait::Seconds(hopSeconds);
    // The rest of the impulse is taken away before the walk resumes, so the enemy does not slide
    // on.
    if (body) body->SetVelocity(Vec3(0));
    if (movement) movement->SetPaused(false);
}
