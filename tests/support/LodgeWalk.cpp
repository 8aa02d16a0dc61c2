/*
 * Walks the hero about the lodge with short presses of the arrow keys and reads the effect back
 * from LodgeController, whose instance must exist, so the lodge has to be open first. Going
 * through a door builds on the walk and ends once the current area's name has changed.
 */
#include "support/LodgeWalk.h"

#include <cmath>

#include "hub/lodge/LodgeController.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemSlotPref.h"
#include "support/Game.h"

float LodgeWalk::PlayerX() {
    return LodgeController::instance->player->Position().x;
}

void LodgeWalk::WalkTo(Game& game, float x) {
    // Her place is read again after each press. Within 0.25 counts as arrived, and the test fails
    // after 200 presses.
    for (int steps = 0; std::abs(PlayerX() - x) > 0.25f; ++steps) {
        ASSERT_LT(steps, 200) << "the hero could not reach " << x << ", she stands at " << PlayerX();
        game.HoldKey(PlayerX() < x ? Key::right : Key::left, 0.05);
    }
    game.Run(0.3);
}

std::string LodgeWalk::AreaName() {
    return LodgeController::instance->CurrentArea()->Name();
}

void LodgeWalk::GoThroughDoor(Game& game, float doorX, const std::string& area) {
    WalkTo(game, doorX);
    game.Tap("Interact");
    game.RunUntil(area, [&] { return AreaName().starts_with(area); });
    game.Run(1);
}

Ref<SceneObject> LodgeWalk::SeedSlot(const std::string& itemId) {
    // A slot is known by its icon, so if two items shared one, the first slot found would be
    // returned.
    for (const Ref<ItemSlotPref>& slot : World::FindComponents<ItemSlotPref>()) {
        if (slot->Self().Path().find("Plant Window") != std::string::npos &&
            slot->iconImage->GetSprite() == Inventory::GetItem(itemId)->icon)
            return slot->Self();
    }
    throw std::runtime_error("no slot of " + itemId);
}
