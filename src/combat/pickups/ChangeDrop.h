#pragma once

#include "platform/scene/Component.h"

/// Sits on a drop and, as the drop appears, swaps it for `changeTo` by the chance of the hero's `dropHoney` total.
/// The roguelike battles drop none of these.
class ChangeDrop final : public Component {
public:
    static void Describe(Type<ChangeDrop>& type);

    Ref<SceneObject> changeTo;

private:
    void OnCreate() override;
};
