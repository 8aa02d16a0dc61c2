#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

class Canvas;
class CanvasGroup;
class RectTransform;

/// An element that the player drags with a finger, such as an ingredient on its way into the pot.
class DragUI final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<DragUI>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    /// Back where it began whenever it is enabled or let go.
    bool resetPosition = false;
    /// With the anchored position.
    Event<Vec2> onDrag;
    Event<Vec2> onPointerUp;

private:
    void OnCreate() override;
    void OnEnable() override;
    Vec2 LocalPoint(Vec2 screenPoint) const;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;
    /// From the finger to the anchored position.
    Vec2 delta{0};
    Vec2 startPos{0};
};
