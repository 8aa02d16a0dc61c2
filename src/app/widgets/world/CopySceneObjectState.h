#pragma once

#include "platform/scene/Component.h"

/// Hides its object when another is hidden: when it is enabled, and again half a second later.
class CopySceneObjectState final : public Component {
public:
    static void Describe(Type<CopySceneObjectState>& type);
    void Refresh();

private:
    void OnEnable() override;

    Ref<SceneObject> target;
};
