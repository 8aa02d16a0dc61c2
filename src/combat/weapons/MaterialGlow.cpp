/*
 * Runs one endless tween that swings the intensity between its starting value and maxVal, and
 * writes colour times intensity to the sprite's emission at each change. Every entry point goes
 * through Init, so a colour may be set before OnStart.
 */
#include "combat/weapons/MaterialGlow.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"

REGISTER_TYPE(MaterialGlow);

void MaterialGlow::Describe(Type<MaterialGlow>& type) {
    type.Field("duration", &MaterialGlow::duration);
    type.Field("maxVal", &MaterialGlow::maxVal);
    type.Field("intensity", &MaterialGlow::intensity);
    type.Field("onGlow", &MaterialGlow::onGlow);
}

void MaterialGlow::OnStart() {
    Init();
}

void MaterialGlow::SetGlowColor(Color value) {
    glowColor = value;
    Init();
    Apply();
}

void MaterialGlow::Disable() {
    // Marking the glow as initialised first keeps a later OnStart from starting the pulse again.
    Init();
    if (renderer) renderer->SetEmission(Color(0, 0, 0, 0));
    pulse.Kill();
    SetEnabled(false);
}

void MaterialGlow::Init() {
    if (init) return;
    init = true;
    renderer = Self().GetComponentInChildren<SpriteRenderer>(Inactive::include);
    Apply();
    startDuration = duration;
    pulse = Tween::To(
                this, [this] { return intensity; },
                [this](float value) {
                    intensity = value;
                    Apply();
                },
                maxVal, duration)
                .SetEase(Ease::linear)
                .SetLoops(Tween::endless, Loop::yoyo)
                .OnLoop([this] {
                    // The loop callback comes at both ends of the swing, and the ratio picks out
                    // the peak: with maxVal 0.5, an intensity of 0.5 gives 1. The test for 0 keeps
                    // the low end out of the division.
                    if (intensity > 0 && std::nearbyint(maxVal / intensity) == 1) {
                        onGlow.Raise();
                        // A changed duration takes effect at a peak: 0.5 at the start and 0.25 now
                        // give a time scale of 2.
                        pulse.SetTimeScale(startDuration / duration);
                    }
                });
}

void MaterialGlow::Apply() {
    if (!renderer) return;
    const Vec4 lit = glowColor.ToVector() * intensity;
    renderer->SetEmission(Color::FromVector(lit));
}
