#pragma once

#include <limits>

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// A press that repeats while it is held, as the + and − of a quantity do.
class OnHoldUI final : public Component, public PressHandler {
public:
    static void Describe(Type<OnHoldUI>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Seconds between repeats; 0 or less never repeats.
    float holdLoopDelay = -1;
    Event<> onDown;
    Event<> onHold;
    Event<> onUp;

private:
    void OnUpdate() override;

    /// When the last repeat was due; infinite while nothing is pressed.
    double lastTime = std::numeric_limits<double>::infinity();
};
