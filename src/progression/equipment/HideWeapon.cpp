/*
 * Rebuilds one weapon's place in the shared hidden list from the conversations that the save
 * records as watched.
 */
#include "progression/equipment/HideWeapon.h"

#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/core/Lists.h"
#include "progression/equipment/EquipmentController.h"

namespace {

constexpr const char* revealingConversation = "Stage 2-7 Start";

}  // namespace

void HideWeapon::Describe(Type<HideWeapon>& type) {
    type.Field("ak47", &HideWeapon::ak47);
}
REGISTER_TYPE(HideWeapon);

void HideWeapon::OnStart() {
    std::vector<Ref<Weapon>>& hidden = EquipmentController::hiddenWeapons;
    // The list is static and outlives this component, so the weapon is erased first; a second
    // start neither doubles it nor leaves it hidden.
    std::erase(hidden, ak47);
    if (!Lists::Contains(DataStorage::currentData->conversationsWatched, revealingConversation)) hidden.push_back(ak47);
}
