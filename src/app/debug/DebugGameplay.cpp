#include "app/debug/DebugGameplay.h"

#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "data/hub/GlobalReferences.h"
#include "platform/core/Numbers.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"

namespace {

/// Long enough for the stats to reach the hero's weapons and health before she is refilled.
constexpr float refillDelay = 0.2f;

}  // namespace

void DebugGameplay::Describe(Type<DebugGameplay>& type) {
    type.Field("expGameplay", &DebugGameplay::expGameplay);
    type.Field("inputExpPlus", &DebugGameplay::inputExpPlus);
    type.Field("godModeToggle", &DebugGameplay::godModeToggle);
    type.Action("ExpPlus", &DebugGameplay::ExpPlus);
    type.Action("GodModeToggle", &DebugGameplay::GodModeToggle);
}
REGISTER_TYPE(DebugGameplay);

void DebugGameplay::OnCreate() {
    // Shown only: the stats of an earlier stage's god mode are not on this hero until it is switched on here.
    if (godModeToggle) godModeToggle->SetOnWithoutNotify(godMode);
}

void DebugGameplay::ExpPlus() {
    if (!expGameplay) {
        const Ref<PlayerController> player = PlayerController::Instance();
        if (player) expGameplay = player->GetComponent<ExpGameplay>();
    }
    const std::optional<float> amount = Numbers::ParseFloat(inputExpPlus->Text());
    if (expGameplay && amount) expGameplay->ExpPlus(*amount);
}

void DebugGameplay::GodModeToggle(bool on) {
    godMode = on;
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!player || !player->statusContainer) return;
    const StatusContainerData& debugStats = GlobalReferences::Instance().debugStatusData;
    if (on) {
        player->statusContainer->CombineStatusData(debugStats);
        added = true;
        Delay(refillDelay, [player] {
            if (!player) return;
            player->PlusAmmo(1);
            if (player->unit) player->unit->RestoreHealth();
        });
    } else if (added) {
        player->statusContainer->SeperateStatusData(debugStats);
        added = false;
    }
}
