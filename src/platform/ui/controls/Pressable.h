#pragma once

#include "platform/ui/controls/Control.h"

/// What buttons and toggles share: they dip under the finger, and their image shows when they are switched off.
class Pressable : public Control {
public:
    static void Describe(Type<Pressable>& type);

protected:
    void OnEnable() override { OnInteractableChanged(); }
    void OnDisable() override;

private:
    /// The player's click.
    virtual void Activate() = 0;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnClick(const PointerEvent&) override;
    void OnInteractableChanged() override;
    Routine Dip();

    /// The scale while it is held; 1 for a control that should keep still.
    float dip = 0.94f;

    int fingers = 0;
    RoutineHandle dipping;
};
