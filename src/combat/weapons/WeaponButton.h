#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// A weapon slot's button of the stage: a press takes the slot's weapon in hand, or pulls its trigger when it is in
/// hand already; letting go lets the trigger go.
class WeaponButton final : public Component, public PressHandler {
public:
    static void Describe(Type<WeaponButton>& type);

    /// What a finger does on it, down or up; a key that stands in for the finger calls it too.
    void Press(bool state);
    bool IsHeld() const { return hold; }

    /// The slot of `PlayerController::weapons`.
    int weaponIndex = 0;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool hold = false;
};
