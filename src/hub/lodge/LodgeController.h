#pragma once

#include "platform/scene/Component.h"

class CookingWindow;

/// The lodge scene's controller, which holds the lodge's windows for what opens them.
class LodgeController final : public Component {
public:
    static void Describe(Type<LodgeController>& type);

    static inline Ref<LodgeController> instance;

    Ref<SceneObject> wipNoticeWindow;
    Ref<CookingWindow> cookingWindow;

private:
    void OnCreate() override { instance = this; }
};
