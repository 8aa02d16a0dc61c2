#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// A weapon slot's button of the stage: it holds the hero's trigger down while it is pressed.
class WeaponButton final : public Component, public PressHandler {
public:
    static void Describe(Type<WeaponButton>& type);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;

    void Press(bool state);

    bool held = false;
};
