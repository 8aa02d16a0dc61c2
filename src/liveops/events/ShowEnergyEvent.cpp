/*
 * Writes the event energy and its maximum on a label when enabled; later changes wait for the next
 * enabling.
 */
#include "liveops/events/ShowEnergyEvent.h"

#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "platform/ui/Label.h"

void ShowEnergyEvent::Describe(Type<ShowEnergyEvent>& type) {
    type.Field("energyText", &ShowEnergyEvent::energyText);
}
REGISTER_TYPE(ShowEnergyEvent);

void ShowEnergyEvent::OnEnable() {
    // The object can be enabled before a record is loaded; the label then keeps its text.
    if (!DataStorage::currentData) return;
    energyText->SetText(
        fmt::format("{}/{}", DataStorage::currentData->energyEvent, GlobalReferences::Instance().maxEnergyEvent));
}
