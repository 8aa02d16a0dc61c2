#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// Lets code hear of the drags of an element, as screen positions: where the finger was and where it is now.
class PointerDrag final : public Component, public DragHandler {
public:
    static void Describe(Type<PointerDrag>& type);

    Event<Vec2, Vec2> onDrag;

private:
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event.position - event.delta, event.position); }
};
