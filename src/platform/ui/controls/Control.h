#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// Something that the player operates and that can be switched off.
class Control : public Component, public PressHandler {
public:
    static void Describe(Type<Control>& type);

    /// The player clicked a button or flipped a toggle. Raised before the control's own event, for the click sound.
    static inline Event<Ref<Control>> onAnyClick;

    /// The control's own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether the player can use it now, the canvas groups above it considered.
    bool IsUsable() const;

private:
    virtual void OnInteractableChanged() {}

    bool interactable = true;
};
