#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Runs a particle system on the real clock, so that it goes on while the game is paused.
class ParticleAnimator final : public Component {
public:
    static void Describe(Type<ParticleAnimator>& type);

private:
    void OnCreate() override;
    void OnStart() override { lastTime = Time::RealNow(); }
    void OnEnable() override;
    void OnUpdate() override;

    double lastTime = 0;
    Ref<ParticleSystem> particle;
};
