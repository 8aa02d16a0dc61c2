#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ShakeTween;

/// The box that Vazad hides in. It drops over her, trembles and lifts a little while she walks, and sits flat on the
/// ground while she stands. Its parent is turned so that the box's local x runs upwards.
class VazadBox final : public Component {
public:
    static void Describe(Type<VazadBox>& type);

    /// Hidden while the box is shown.
    std::vector<Ref<SceneObject>> objsToDisable;
    /// Where it sits while she stands.
    float xGround = -1.8f;
    /// Where it drops from.
    float xFrom = 3;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    Vec3 startPos{0};
    Vec3 lastParentPos{0};
    Ref<ShakeTween> shaky;
};
