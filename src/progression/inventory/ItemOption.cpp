/*
 * Turns the use of a choice box into a request to pick a prize. Use grants nothing itself: it
 * raises an event with the box, its choices and a text built in the current language, and a
 * listener such as ItemOptionWindow does the rest.
 */
#include "progression/inventory/ItemOption.h"

#include "app/language/LanguageController.h"
#include "progression/inventory/EventChannels.h"
#include "progression/inventory/Item.h"

void ItemOption::Describe(Type<ItemOption>& type) {
    type.Field("choices", &ItemOption::choices);
    type.Field("itemOptionEventChannelSO", &ItemOption::itemOptionEventChannelSO);
}
REGISTER_TYPE(ItemOption);

void ItemOption::Use(Item& item) {
    itemOptionEventChannelSO->RaiseEvent(&item, choices, GetDefaultDescription(item));
}

// Prizes keep the order of choices, each in orange: Gold 5 and Gem 2 read as "Choose Gold x5 or
// Gem x2".
std::string ItemOption::GetDefaultDescription(const Item&) const {
    std::vector<std::string> prizes;
    for (const ItemQty& choice : choices) {
        prizes.push_back(fmt::format("<color=#FFA500>{} x{}</color>",
                                     LanguageController::Translate(choice.item->itemData->itemName), choice.qty));
    }
    const std::string separator = " " + LanguageController::Translate("or") + " ";
    return LanguageController::Translate("Choose") + " " + Text::Join(prizes, separator);
}
