#pragma once

#include "platform/scene/Component.h"

class Label;

/// The frame time in the top-left corner, in debug builds only.
class FPSDisplay final : public Component {
public:
    static void Describe(Type<FPSDisplay>& type);

    static inline Ref<FPSDisplay> instance;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Label> text;
    /// Smoothed.
    float deltaTime = 0;
};
