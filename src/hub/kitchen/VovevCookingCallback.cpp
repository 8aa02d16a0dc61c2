/*
 * Schedules the wreck as one delayed call, which stamps the time that `LodgeDisableTimer` counts
 * from and then starts the conversation.
 */
#include "hub/kitchen/VovevCookingCallback.h"

#include "app/popup/PopUp.h"
#include "data/hub/DataStorage.h"
#include "hub/lodge/LodgeDisableTimer.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

constexpr float wreckDelay = 1;

}  // namespace

void VovevCookingCallback::Describe(Type<VovevCookingCallback>& type) {
    type.Action("CookingVovevDone", &VovevCookingCallback::CookingVovevDone);
}
REGISTER_TYPE(VovevCookingCallback);

void VovevCookingCallback::CookingVovevDone() {
    // On the data hub, which outlives the window and the scene.
    DataStorage::instance->Delay(wreckDelay, [] {
        // Static, so it can be set with no timer in the scene; one created later counts from it.
        LodgeDisableTimer::lodgeDestroyedTime = DateTime::Now();
        DialogueSystem::PlayConversation("Kitchen Disabled", true);
        PopUp::HideGetItem();
    });
}
