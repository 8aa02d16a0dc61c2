#include "hub/lodge/LodgeController.h"

#include "hub/kitchen/CookingWindow.h"

void LodgeController::Describe(Type<LodgeController>& type) {
    type.Field("wipNoticeWindow", &LodgeController::wipNoticeWindow);
    type.Field("cookingWindow", &LodgeController::cookingWindow);
}
REGISTER_TYPE(LodgeController);
