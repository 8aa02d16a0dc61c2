/*
 * Turns the player's trigger contacts into entries of the list shared through `Interaction`, and
 * grows or shrinks the prompt along with them. `Interaction` later calls `Interact` on the entry
 * it picks.
 */
#include "hub/lodge/Interactable.h"

#include "hub/lodge/Interaction.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Tweens.h"

void Interactable::Describe(Type<Interactable>& type) {
    type.Field("onInteract", &Interactable::onInteract);
    type.Field("icon", &Interactable::icon);
    type.Field("hold", &Interactable::hold);
    type.Action("Interact", &Interactable::Interact);
}
REGISTER_TYPE(Interactable);

void Interactable::OnCreate() {
    if (!icon) return;
    // The authored size has to be read before the icon is scaled to zero, because `OnTriggerEnter`
    // grows it back to this.
    iconScale = icon->LocalScale();
    icon->SetLocalScale(Vec3(0));
}

void Interactable::OnDisable() {
    // Leaves the list without waiting for an exit contact.
    Interaction::RemoveInRange(*this);
}

void Interactable::OnTriggerEnter(Collider& other) {
    if (other.Self().Tag() != "Player") return;
    Interaction::AddInRange(*this);
    if (icon) Tweens::Scale(*icon, iconScale, iconTime);
}

void Interactable::OnTriggerExit(Collider& other) {
    if (other.Self().Tag() != "Player") return;
    Interaction::RemoveInRange(*this);
    if (icon) Tweens::Scale(*icon, Vec3(0), iconTime);
}

void Interactable::Interact() {
    if (onInteract.HasListeners()) {
        onInteract.Raise();
        ShrinkIcon();
    }
}

void Interactable::ShrinkIcon() {
    if (icon) Tweens::Scale(*icon, Vec3(0), iconTime);
}
