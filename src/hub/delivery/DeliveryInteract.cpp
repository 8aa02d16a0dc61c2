/*
 * Activates the delivery window held by the lodge's controller when OpenWindow runs, and notes at
 * creation where the walker stands.
 */
#include "hub/delivery/DeliveryInteract.h"

#include "hub/lodge/LodgeController.h"
#include "hub/lodge/NpcWalk.h"

void DeliveryInteract::Describe(Type<DeliveryInteract>& type) {
    type.Field("goPoint", &DeliveryInteract::goPoint);
    type.Field("vazadWalk", &DeliveryInteract::vazadWalk);
    type.Action("OpenWindow", &DeliveryInteract::OpenWindow);
}
REGISTER_TYPE(DeliveryInteract);

void DeliveryInteract::OnCreate() {
    // Without a walker the start position stays zero.
    if (vazadWalk) startPosVazad = vazadWalk->Self().Position();
}

void DeliveryInteract::OpenWindow() {
    LodgeController::instance->deliveryWindow->SetActive(true);
}
