#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

class SpriteRenderer;

/// A glow that pulses in a sprite's emission: a weapon's level shows in it, and so does a part about to burst.
class MaterialGlow final : public Component {
public:
    static void Describe(Type<MaterialGlow>& type);

    Color GlowColor() const { return glowColor; }
    void SetGlowColor(Color value);
    /// Puts the glow out and stops the pulse.
    void Disable();

    /// Seconds of half a pulse; a change speeds the running pulse up or slows it down.
    float duration = 0.5f;
    float maxVal = 0.5f;
    float intensity = 0;
    /// Raised at each peak.
    Event<> onGlow;

private:
    void OnStart() override;
    void Init();
    void Apply();

    Color glowColor = Color::Black();
    Ref<SpriteRenderer> renderer;
    Tween pulse;
    float startDuration = 0.5f;
    bool init = false;
};
