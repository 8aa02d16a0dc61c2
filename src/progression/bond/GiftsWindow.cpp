/*
 * Lists the gifts, keeps the chosen one and trades it for bond. A click on a slot goes through
 * SelectGift and RefreshSelectedGift to Refresh, which rebuilds the list and decides whether the
 * give button shows. GiveGift takes the item, hands the bond to BondWindow and saves; a change of
 * hero there comes back as an event and updates the gain shown here.
 */
#include "progression/bond/GiftsWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/hub/DataStorage.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/bond/BondWindow.h"
#include "progression/inventory/GiftSpecs.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemSlotPref.h"
#include "story/bubbles/BubbleChat.h"

REGISTER_TYPE(GiftsWindow);

namespace {

// Null for an item whose specs are of another kind, which is how gifts are told from the rest of
// the catalogue.
const GiftSpecs* SpecsOf(const Item& item) {
    return dynamic_cast<const GiftSpecs*>(item.itemSpecs.Get());
}

}  // namespace

void GiftsWindow::Describe(Type<GiftsWindow>& type) {
    type.Field("bondPlusText", &GiftsWindow::bondPlusText);
    type.Field("itemSlotPref", &GiftsWindow::itemSlotPref);
    type.Field("giftButton", &GiftsWindow::giftButton);
    type.Field("bondWindow", &GiftsWindow::bondWindow);
    type.Action("GiveGift", &GiftsWindow::GiveGift);
    type.Action("Refresh", &GiftsWindow::Refresh);
}

void GiftsWindow::OnCreate() {
    if (bondWindow) bubbleChat = bondWindow->Bubble();
    Refresh();
    if (giftButton) giftButton->onClick.Subscribe(this, &GiftsWindow::GiveGift);
    // The gain depends on the hero, as a gift may be a favourite of one and not of another.
    if (bondWindow) bondWindow->onCharacterChanged.Subscribe(this, &GiftsWindow::RefreshSelectedGift);
}

void GiftsWindow::OnEnable() {
    if (bondPlusText) bondPlusText->SetText("");
}

// Rebuilds everything from the inventory, so it must run after each change of quantity or choice.
// Gifts with a quantity of zero are listed too.
void GiftsWindow::Refresh() {
    allGifts.clear();
    for (const Ref<Item>& item : Inventory::AllItemsArray()) {
        if (item && SpecsOf(*item)) allGifts.emplace_back(item, Inventory::GetItemQty(*item));
    }
    // Sorts by rising rarity; the stable sort keeps gifts of equal rarity in catalogue order.
    std::ranges::stable_sort(allGifts, {}, [](const ItemQty& gift) { return gift.item->itemData->rarity; });
    if (itemSlotPref) {
        const Ref<SceneObject> list = itemSlotPref->Parent();
        for (int i = list->ChildCount() - 1; i >= 1; --i) list->Child(i).Destroy();
        // The template is switched on while it is copied so that the copies start active, and is
        // hidden again after the loop.
        itemSlotPref->SetActive(true);
        for (const ItemQty& gift : allGifts) {
            const Ref<SceneObject> copy = Spawn(itemSlotPref, list);
            copy->SetName(gift.item->Id());
            const Ref<ItemSlotPref> slot = copy->GetComponent<ItemSlotPref>();
            Inventory::ShowItem(gift, *slot);
            // Must follow ShowItem: it drops the click listeners the slot has by then, leaving
            // selection as the one effect of a click.
            slot->button->onClick.ClearAll();
            // Captures the item and not the list entry, since the next Refresh clears allGifts.
            slot->button->onClick.Subscribe(this, [this, item = gift.item] { SelectGift(item); });
            if (const Ref<SceneObject> mark = copy->Find("Selected")) mark->SetActive(gift.item == selectedGift);
        }
        itemSlotPref->SetActive(false);
    }
    // Giving the last piece hides the button, while the gift stays chosen.
    if (giftButton) giftButton->Self().SetActive(selectedGift && Inventory::GetItemQty(*selectedGift) > 0);
}

void GiftsWindow::SelectGift(Ref<Item> gift) {
    selectedGift = std::move(gift);
    RefreshSelectedGift();
}

void GiftsWindow::RefreshSelectedGift() {
    if (!selectedGift) return;
    if (bondPlusText) bondPlusText->SetText(fmt::format("+{}", GetBondPlus()));
    Refresh();
}

// A gift with a bondPlus of 3 gives 5 to a hero who favours it and 3 to others. Without a chosen
// gift the result is 0.
float GiftsWindow::GetBondPlus() const {
    const GiftSpecs* specs = selectedGift ? SpecsOf(*selectedGift) : nullptr;
    if (!specs) return 0;
    return specs->bondPlus + (IsFav() ? favouriteBonus : 0);
}

bool GiftsWindow::IsFav() const {
    const GiftSpecs* specs = selectedGift ? SpecsOf(*selectedGift) : nullptr;
    if (!specs || !bondWindow) return false;
    return std::ranges::any_of(specs->favCharacter, [this](CharacterNames name) {
        return EnumName(name) == bondWindow->SelectedCharacter();
    });
}

void GiftsWindow::GiveGift() {
    // Checked again here because the method is also exposed as an action and can run without the
    // button.
    if (!selectedGift || Inventory::GetItemQty(*selectedGift) <= 0) return;
    const bool favourite = IsFav();
    const float bond = GetBondPlus();
    Inventory::AddItem(selectedGift->Id(), -1, ItemSource::Other);
    if (bondWindow) bondWindow->AddBond(bond);
    Refresh();
    if (bubbleChat) bubbleChat->Chat(favourite ? "gift fav" : "gift normal");
    // Saving comes last, so one save holds both the spent gift and the bond gained; AddBond leaves
    // saving to its caller.
    DataStorage::Save();
}
