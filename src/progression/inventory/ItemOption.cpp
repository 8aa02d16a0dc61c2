#include "progression/inventory/ItemOption.h"

#include "progression/inventory/EventChannels.h"
#include "progression/inventory/Item.h"

namespace {

constexpr std::string_view separator = " or ";

}  // namespace

void ItemOption::Describe(Type<ItemOption>& type) {
    type.Field("choices", &ItemOption::choices);
    type.Field("itemOptionEventChannelSO", &ItemOption::itemOptionEventChannelSO);
}
REGISTER_TYPE(ItemOption);

void ItemOption::Use(Item& item) {
    itemOptionEventChannelSO->RaiseEvent(&item, choices, GetDefaultDescription(item));
}

std::string ItemOption::GetDefaultDescription(const Item&) const {
    std::string text = "Choose ";
    for (const ItemQty& choice : choices)
        text += fmt::format("<color=#FFA500>{} x{}</color>{}", choice.item->itemData->itemName, choice.qty, separator);
    return text.substr(0, text.size() - (choices.empty() ? 0 : separator.size()));
}
