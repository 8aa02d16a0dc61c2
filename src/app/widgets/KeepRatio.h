#pragma once

#include "platform/scene/Component.h"

class Canvas;
class RectTransform;

/// Shrinks an element on screens wider than 16:9, so that what was laid out for 16:9 still fits.
class KeepRatio final : public Component {
public:
    static void Describe(Type<KeepRatio>& type);

    Vec3 initScale{1};
    /// The canvas's rectangle when not set.
    Ref<RectTransform> rootRect;
    /// The nearest canvas above when not set.
    Ref<Canvas> canvasScaler;

private:
    void OnStart() override;
};
