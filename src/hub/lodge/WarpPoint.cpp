/*
 * Runs the common interaction first, then has the lodge's controller change to the area in warpTo.
 */
#include "hub/lodge/WarpPoint.h"

#include "hub/lodge/LodgeController.h"

void WarpPoint::Describe(Type<WarpPoint>& type) {
    type.Base<Interactable>();
    type.Field("warpTo", &WarpPoint::warpTo);
}
REGISTER_TYPE(WarpPoint);

void WarpPoint::Interact() {
    Interactable::Interact();
    LodgeController::instance->ChangeArea(warpTo);
}
