#pragma once

#include "platform/scene/Component.h"

/// Keeps an element on a target in the world or the UI, at once or gliding.
class Follow final : public Component {
public:
    static void Describe(Type<Follow>& type);

    /// Moves the element there.
    void SetTarget(Ref<SceneObject> value);

    Ref<SceneObject> target;
    /// Kept for the editor; nothing reads it.
    std::string targetByName;
    Vec3 offset{0};
    /// Units a second; 0 jumps.
    float tweenSpeed = 0;
    /// False follows once and stops.
    bool alwaysSync = true;
    /// Aims at the target's place on the screen.
    bool useOverlay = false;
    /// Begins from the target's anchored position.
    bool useAnchorPoint = false;

private:
    void OnCreate() override { Sync(); }
    void OnLateUpdate() override { Sync(); }
    void Sync();
};
