/*
 * Opens the controller's shared notice window when used; the base class's Interact is not called
 * here.
 */
#include "hub/lodge/WipNotice.h"

#include "hub/lodge/LodgeController.h"

void WipNotice::Describe(Type<WipNotice>& type) {
    type.Base<Interactable>();
}
REGISTER_TYPE(WipNotice);

void WipNotice::Interact() {
    LodgeController::instance->wipNoticeWindow->SetActive(true);
}
