/*
 * Keeps the static list of objects in reach and turns the button's down, hold and up events into
 * their use. A press picks the nearest entry and either uses it at once or makes it
 * `currentInteractable`; the hold events then add up time until it is used. Completing the hold,
 * letting go or losing the object all end in `Release`, which resets the state and gives control
 * back.
 */
#include "hub/lodge/Interaction.h"

#include <algorithm>

#include "app/widgets/OnHoldUI.h"
#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "hub/lodge/Interactable.h"
#include "hub/lodge/LodgeController.h"
#include "platform/core/Lists.h"
#include "platform/ui/Image.h"

void Interaction::Describe(Type<Interaction>& type) {
    type.Field("interactButton", &Interaction::interactButton);
    type.Field("interactBarFore", &Interaction::interactBarFore);
    type.Field("disableWhenNone", &Interaction::disableWhenNone);
    type.Action("Interact", &Interaction::Interact);
    type.Action("Hold", &Interaction::Hold);
    type.Action("Release", &Interaction::Release);
}
REGISTER_TYPE(Interaction);

void Interaction::OnStart() {
    // The list is static, so entries from an earlier scene could still be in it.
    inRange.clear();
    interactButton->onDown.Subscribe(this, [this] { Interact(); });
    interactButton->onHold.Subscribe(this, [this] { Hold(); });
    interactButton->onUp.Subscribe(this, [this] { Release(); });
    if (disableWhenNone) interactButton->Self().SetActive(false);
    Release();
    onInRangeChanged.Subscribe(this, [this] { OnInRangeChanged(); });
}

void Interaction::AddInRange(Interactable& interactable) {
    // A second contact with the same object adds no second entry and raises no event.
    if (Lists::Contains(inRange, Ref(interactable))) return;
    inRange.emplace_back(interactable);
    onInRangeChanged.Raise();
}

void Interaction::RemoveInRange(Interactable& interactable) {
    if (std::erase(inRange, Ref(interactable)) > 0) onInRangeChanged.Raise();
}

void Interaction::OnInRangeChanged() {
    // Erases destroyed entries directly, without raising the event again from within its own
    // handler.
    std::erase_if(inRange, [](const Ref<Interactable>& each) { return !each; });
    interactButton->Self().SetActive(!disableWhenNone || !inRange.empty());
    // Walking away from the object, or its being disabled, breaks off a hold.
    if (currentInteractable && !Lists::Contains(inRange, currentInteractable)) Release();
}

Ref<Interactable> Interaction::Nearest() const {
    Ref<Interactable> nearest;
    float best = 0;
    for (const Ref<Interactable>& each : inRange) {
        if (!each) continue;
        const float distance = glm::distance(Self().Position(), each->Self().Position());
        // Of two at the same distance, the one that came first stays.
        if (!nearest || distance < best) {
            nearest = each;
            best = distance;
        }
    }
    return nearest;
}

void Interaction::Interact() {
    const Ref<Interactable> nearest = Nearest();
    if (!nearest) return;
    if (nearest->Hold() <= 0) {
        nearest->Interact();
        return;
    }
    currentInteractable = nearest;
    // Control is taken only if no hold has it yet, which pairs it with the single return in
    // `Release`.
    if (!holding) SetControl(false);
    holding = true;
}

void Interaction::Hold() {
    // Empty once a hold has completed or been broken off, so further hold events of the same press
    // use nothing.
    if (!currentInteractable) {
        Release();
        return;
    }
    // Counts one `holdLoopDelay` for each hold event: with a delay of 0.1 and a hold of 2 seconds,
    // the bar gains 0.05 each time and fills after about 20 events.
    holdDuration += interactButton->holdLoopDelay;
    const float fill = holdDuration / currentInteractable->Hold();
    interactBarFore->Self().Parent()->SetActive(true);
    interactBarFore->SetFillAmount(fill);
    if (fill >= 1) {
        currentInteractable->Interact();
        Release();
    }
}

void Interaction::Release() {
    interactBarFore->Self().Parent()->SetActive(false);
    currentInteractable = nullptr;
    holdDuration = 0;
    // A release without a hold, as after an instant use or in `OnStart`, leaves the player's
    // control alone.
    if (holding) SetControl(true);
    holding = false;
}

void Interaction::SetControl(bool value) {
    if (const Ref<PlayerController> player = PlayerController::Instance()) {
        player->SetControlable(value);
    } else if (LodgeController::instance) {
        if (const Ref<Movement> movement = LodgeController::instance->PlayerMovement()) movement->SetPaused(!value);
    }
}
