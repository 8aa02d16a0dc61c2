#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// Lets a template bind actions to the presses of an element.
class PointerTrigger final : public Component, public PressHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onPointerClick;

private:
    void OnPointerDown(const PointerEvent&) override { onPointerDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Raise(); }
    void OnClick(const PointerEvent&) override { onPointerClick.Raise(); }
};
