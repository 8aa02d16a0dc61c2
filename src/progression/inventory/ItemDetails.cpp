/*
 * Shows one item in a single shared window, through one of three panels: card, weapon or generic.
 * The static calls look the item up and pass it to Show on `instance`, which OnCreate sets, so
 * calls before that do nothing. Show remembers the item in `currentItem`, and the use and sell
 * buttons later raise their channels with it; this code itself neither consumes nor sells.
 */
#include "progression/inventory/ItemDetails.h"

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "combat/stats/StatusContainer.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Culture.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardDetails.h"
#include "progression/inventory/EventChannels.h"
#include "progression/inventory/Inventory.h"

namespace {

// Their details leave out the line of held and maximum.
const std::array unlimitedIds{"muffin", "gold"};

Ref<Weapon> FindWeapon(const std::string& id) {
    return DataStorage::allWeaponsDict.ValueOr(id);
}

/// The panel that a field's label stands in.
Ref<SceneObject> PanelOf(const Ref<Label>& label) {
    // The panel is two levels above its label, so moving a label in the hierarchy breaks the
    // switching of panels.
    return label ? label->Self().Parent()->Parent() : nullptr;
}

}  // namespace

void ItemDetails::Describe(Type<ItemDetails>& type) {
    type.Field("nameText", &ItemDetails::nameText);
    type.Field("descriptionsText", &ItemDetails::descriptionsText);
    type.Field("icon", &ItemDetails::icon);
    type.Field("limitText", &ItemDetails::limitText);
    type.Field("weaponNameText", &ItemDetails::weaponNameText);
    type.Field("weaponDescText", &ItemDetails::weaponDescText);
    type.Field("weaponIcon", &ItemDetails::weaponIcon);
    type.Field("weaponBasicStatText", &ItemDetails::weaponBasicStatText);
    type.Field("weaponExtraStatText", &ItemDetails::weaponExtraStatText);
    type.Field("cardDetails", &ItemDetails::cardDetails);
    type.Field("useButton", &ItemDetails::useButton);
    type.Field("sellButton", &ItemDetails::sellButton);
    type.Field("itemUseChannel", &ItemDetails::itemUseChannel);
    type.Field("itemSellChannel", &ItemDetails::itemSellChannel);
    type.Field("audioSource", &ItemDetails::audioSource);
    type.Action("ItemUse", &ItemDetails::ItemUse);
    type.Action("ItemSell", &ItemDetails::ItemSell);
}
REGISTER_TYPE(ItemDetails);

void ItemDetails::OnCreate() {
    instance = this;
    // The window starts hidden, and Show brings it up.
    Self().SetActive(false);
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (useButton) useButton->onClick.Subscribe(this, &ItemDetails::ItemUse);
    if (sellButton) sellButton->onClick.Subscribe(this, &ItemDetails::ItemSell);
}

void ItemDetails::ShowItemDetails(const std::string& id, bool fromInventory, const std::string& uniqueId) {
    const Ref<Item> item = Inventory::AllItems().ValueOr(id);
    if (item && instance) instance->Show(item, fromInventory, uniqueId);
}

void ItemDetails::ShowWeaponDetails(const std::string& weaponId, int overrideLevel) {
    // Show takes no level, so it travels in this field for the length of the call. The reset to 0
    // keeps it from the next weapon, which is then shown at its own level.
    overrideWeaponLevel = overrideLevel;
    ShowItemDetails(weaponId, false);
    overrideWeaponLevel = 0;
}

void ItemDetails::ItemUse() {
    if (currentItem) itemUseChannel->RaiseEvent(currentItem);
}

void ItemDetails::ItemSell() {
    if (currentItem) itemSellChannel->RaiseEvent(currentItem);
}

void ItemDetails::Show(const Ref<Item>& shown, bool fromInventory, const std::string& uniqueId) {
    const Item& item = *shown;
    if (audioSource) audioSource->Play();
    // With a Transition the opening is left to it; otherwise the window is simply switched on.
    if (const Ref<Transition> transition = GetComponent<Transition>()) {
        transition->StartTransition();
    } else {
        Self().SetActive(true);
    }
    currentItem = shown;
    // Both buttons need the inventory as the origin: the same food opened from a list of rewards
    // offers neither use nor sale.
    if (useButton) useButton->Self().SetActive(fromInventory && item.IsUsable());
    if (sellButton) sellButton->Self().SetActive(fromInventory && !item.itemData->sellPrice.empty());

    // A card without a card panel, or a weapon id without a Weapon, falls through to the generic
    // panel.
    if (item.itemCategory == ItemCategory::card && cardDetails) {
        ShowPanel(cardDetails);
        cardDetails->GetComponent<CardDetails>()->Show(item, fromInventory, uniqueId);
    } else if (item.itemCategory == ItemCategory::weapon && FindWeapon(item.Id())) {
        ShowWeapon(item);
    } else {
        ShowGeneric(item);
    }
}

void ItemDetails::ShowPanel(const Ref<SceneObject>& panel) {
    // Turns on the panel that matches and turns off the others, so no earlier panel stays behind
    // the new one. Panels that the window lacks are null and skipped.
    for (const Ref<SceneObject>& each : {PanelOf(nameText), PanelOf(weaponNameText), cardDetails}) {
        if (each) each->SetActive(each == panel);
    }
}

void ItemDetails::ShowWeapon(const Item& item) {
    ShowPanel(PanelOf(weaponNameText));
    // A temporary copy, hidden at once: the level can be set on it without touching the shared
    // weapon. It must live until its texts are read, and is destroyed at the end.
    const Ref<Weapon> weapon = Spawn(FindWeapon(item.Id()));
    weapon->Self().SetActive(false);
    // 0 means no override, and the weapon keeps the level it was spawned with.
    if (overrideWeaponLevel > 0) weapon->SetLevel(overrideWeaponLevel);

    weaponNameText->SetText(LanguageController::Translate(item.itemData->itemName));
    if (weaponIcon) weaponIcon->SetSprite(weapon->Icon());
    if (weaponBasicStatText) weaponBasicStatText->SetText(weapon->PrintBasicStatus(true));
    // The text before the first bar is the description, and the second part leads the extra
    // effects. "Fast blade|Burns" puts "Burns" above the printed status; parts after the second
    // are not shown.
    const std::vector<std::string> parts = Text::Split(item.itemData->Description(), '|');
    if (weaponDescText) weaponDescText->SetText(parts.empty() ? "" : parts[0]);
    std::string extra = parts.size() > 1 ? parts[1] + "\n\n" : "";
    extra += weapon->GetStatusContainer().Print();
    // Reached only when there is neither a second part nor any printed status.
    if (extra.empty()) extra = LanguageController::GetText("no special effect");
    if (weaponExtraStatText) weaponExtraStatText->SetText(extra);
    weapon->Self().DestroyNow();
}

void ItemDetails::ShowGeneric(const Item& item) {
    ShowPanel(PanelOf(nameText));
    const ItemData& row = *item.itemData;
    nameText->SetText(LanguageController::Translate(row.itemName));
    std::string text = LanguageController::Translate("Type") + ": " +
                       LanguageController::Translate(Culture::TitleCase(EnumName(item.itemCategory))) + "\n\n" +
                       LanguageController::Translate("Rarity") + ": " +
                       LanguageController::Translate(std::string(EnumName(row.rarity))) + "\n\n" +
                       LanguageController::Translate("Description") + ":\n" + row.Description();
    // A default DateTime stands for no expiry, and then the line is left out.
    if (row.expireBase.expire != DateTime())
        text += "\n\n" + LanguageController::Translate("Expire") + ": " + LanguageController::Date(row.expireBase.expire);
    if (descriptionsText) descriptionsText->SetText(text);
    if (limitText) {
        const bool unlimited = std::ranges::find(unlimitedIds, row.id) != unlimitedIds.end();
        // With 12 held of at most 999, it reads "Have: 12/999", the word being translated.
        limitText->SetText(unlimited ? ""
                                     : fmt::format("{}: {}/{}", LanguageController::Translate("Have"),
                                                   Inventory::GetItemQty(item), row.maxQty));
    }
    // Only the picture depends on `icon`; the texts above are already set.
    if (!icon) return;
    Ref<Sprite> picture = item.icon;
    // An item's own icon comes first, and a weapon without one borrows the Weapon's.
    if (!picture && item.itemCategory == ItemCategory::weapon) {
        if (const Ref<Weapon> weapon = FindWeapon(item.Id())) picture = weapon->Icon();
    }
    icon->SetSprite(picture);
}
