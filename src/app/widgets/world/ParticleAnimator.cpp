/*
 * Advances the particle systems on and below its object by the real time since the last update,
 * and rewinds them when enabled.
 */
#include "app/widgets/world/ParticleAnimator.h"

#include "platform/render/ParticleSystem.h"

void ParticleAnimator::Describe(Type<ParticleAnimator>&) {}
REGISTER_TYPE(ParticleAnimator);

void ParticleAnimator::OnCreate() {
    particle = GetComponent<ParticleSystem>();
}

void ParticleAnimator::OnEnable() {
    Log::Info("enable");
    if (!particle) return;
    for (const Ref<ParticleSystem>& system : Self().GetComponentsInChildren<ParticleSystem>()) system->Rewind();
    // Time spent disabled must not count, or the first update would simulate all of it at once.
    lastTime = Time::RealNow();
}

void ParticleAnimator::OnUpdate() {
    const auto elapsed = static_cast<float>(Time::RealNow() - lastTime);
    for (const Ref<ParticleSystem>& system : Self().GetComponentsInChildren<ParticleSystem>())
        system->Simulate(elapsed);
    lastTime = Time::RealNow();
}
