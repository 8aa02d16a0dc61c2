#pragma once

#include "platform/scene/Component.h"

/// Points its canvas into the main camera's picture whenever it is enabled.
class CanvasSetCamera final : public Component {
public:
    static void Describe(Type<CanvasSetCamera>& type);

private:
    void OnEnable() override;
};
