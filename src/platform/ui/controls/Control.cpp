/*
 * Joins a control's own switch with its active state and the canvas groups above it.
 */
#include "platform/ui/controls/Control.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void Control::Describe(Type<Control>& type) {
    type.Requires<RectTransform>();
    type.Field("interactable", &Control::interactable);
    type.Action("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool value) {
    interactable = value;
    // Called after the value is stored, since overrides read it back, and also when it has not
    // changed.
    OnInteractableChanged();
}

bool Control::IsUsable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Self()).interactable;
}
