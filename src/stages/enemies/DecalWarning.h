#pragma once

#include "platform/scene/Component.h"

/// The markings on the ground that announce where something is about to land or burst.
class DecalWarning final : public Component {
public:
    static void Describe(Type<DecalWarning>& type);

    /// A circle at `pos` of local scale `scale`, gone after `duration` seconds; 0 or less leaves it to the caller.
    static Ref<SceneObject> CircleWarn(Vec3 pos, float duration, Vec3 scale);
    /// A strip from `pos1` to `pos2`, gone after `duration` seconds.
    static Ref<SceneObject> SquareWarn(Vec3 pos1, Vec3 pos2, float duration, float width);

    /// The scene's; without one, the common markings are used.
    static inline Ref<DecalWarning> instance;

    Ref<SceneObject> circleWarning;
    Ref<SceneObject> squareWarning;

private:
    void OnCreate() override;
};
