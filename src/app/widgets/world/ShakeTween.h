#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"
#include "platform/scene/Tweens.h"

/// A wobble of its object's rotation that can be played, looked at and rewound, for props that tremble while
/// something moves them.
class ShakeTween final : public Component {
public:
    static void Describe(Type<ShakeTween>& type);

    void Play();
    bool IsPlaying() const { return tween.IsPlaying(); }
    /// Back to the rotation it had when it began, and still.
    void Rewind();

    /// Degrees about z at most, and the rest of the shake.
    Shake shake{.duration = 0.35f, .strength = {0, 0, 6}, .vibrato = 14, .randomness = 30, .fadeOut = false};

private:
    void OnDisable() override { Rewind(); }

    Tween tween;
    Quat rest{1, 0, 0, 0};
};
