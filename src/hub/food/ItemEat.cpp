/*
 * Uses up one dish to start its buff, and words the dish's description. Use does nothing when none
 * is in stock; otherwise the new buff replaces the one before it, since FoodBuff keeps a single
 * record.
 */
#include "hub/food/ItemEat.h"

#include <cmath>

#include "app/audio/AudioManager.h"
#include "app/language/LanguageController.h"
#include "hub/food/FoodBuff.h"
#include "hub/food/FoodSpecs.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/TimeSpan.h"
#include "progression/inventory/Inventory.h"

void ItemEat::Describe(Type<ItemEat>& type) {
    type.Field("eatSFX", &ItemEat::eatSFX);
}
REGISTER_TYPE(ItemEat);

void ItemEat::Use(Item& item) {
    if (Inventory::GetItemQty(item) <= 0) return;
    Inventory::AddItem(item.Id(), -1);
    FoodBuff::Eat(item);
    AudioManager::Play(eatSFX);
}

std::string ItemEat::GetDefaultDescription(const Item& item) const {
    const auto* specs = dynamic_cast<const FoodSpecs*>(item.itemSpecs.Get());
    if (!specs) return "";
    // Fractions of a minute are dropped from the text: 2.5 is shown as two minutes.
    const TimeSpan duration = TimeSpan::FromMinutes(std::trunc(specs->buffDuration));
    return specs->buffs.Print() + "\n" + LanguageController::Translate("Duration") + " " + duration.MinutesAndSeconds();
}
