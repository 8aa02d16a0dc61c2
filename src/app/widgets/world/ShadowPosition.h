#pragma once

#include "platform/scene/Component.h"

/// A shadow that stays on the ground under a jumping owner, and shrinks as she rises.
class ShadowPosition final : public Component {
public:
    static void Describe(Type<ShadowPosition>& type);

    /// The height at which it has shrunk away; 0 or less never shrinks.
    float disappearDistance = 25;
    /// Kept for the editor; nothing reads it.
    float defY = 0;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vec3 defScale{1};
};
