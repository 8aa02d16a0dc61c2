#pragma once

#include "platform/scene/Component.h"

/// The ground markings that announce an area attack. The scene holds one.
class DecalWarning final : public Component {
public:
    static void Describe(Type<DecalWarning>& type);

    /// A warning circle of `scale` at `position`, gone after `duration`; a duration of 0 or less leaves it to the
    /// caller.
    static Ref<SceneObject> CircleWarn(Vec3 position, float duration, Vec3 scale);
    /// A warning strip from `pos1` to `pos2`, `width` wide.
    static Ref<SceneObject> SquareWarn(Vec3 pos1, Vec3 pos2, float duration, float width);

    static inline Ref<DecalWarning> instance;

private:
    void OnCreate() override;

    Ref<SceneObject> circleWarning;
    Ref<SceneObject> squareWarning;
};
