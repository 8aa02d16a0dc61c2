/*
 * Shows the seeds as a list of slots and one chosen seed in detail, where it can be bought or
 * planted. Opening the window rebuilds the list and selects its first seed; a click on a slot
 * selects another. Which button shows depends on owning the seed, and a purchase swaps them.
 * Planting goes to FarmController::Plant, which uses the plot chosen before this window opened.
 */
#include "hub/farm/PlantWindow.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "data/utility/ExtendedBehaviour.h"
#include "hub/farm/FarmController.h"
#include "data/hub/DataStorage.h"
#include "hub/farm/PlantSpecs.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"

namespace {

// A seed without PlantSpecs counts as taking no time, so it sorts among the quickest.
float ProductionTime(const Item& seed) {
    const auto* specs = dynamic_cast<const PlantSpecs*>(seed.itemSpecs.Get());
    return specs ? specs->productionTime : 0;
}

}  // namespace

void PlantWindow::Describe(Type<PlantWindow>& type) {
    type.Field("buySFX", &PlantWindow::buySFX);
    type.Field("detailWindow", &PlantWindow::detailWindow);
    type.Field("seedsLayout", &PlantWindow::seedsLayout);
    type.Field("seedProductIcon", &PlantWindow::seedProductIcon);
    type.Field("seedDesc", &PlantWindow::seedDesc);
    type.Field("seedCost", &PlantWindow::seedCost);
    type.Field("seedTime", &PlantWindow::seedTime);
    type.Field("seedSlotPref", &PlantWindow::seedSlotPref);
    type.Field("buyButton", &PlantWindow::buyButton);
    type.Field("plantButton", &PlantWindow::plantButton);
    type.Action("RefreshSeed", &PlantWindow::RefreshSeed);
    type.Action("ClearFarm", &PlantWindow::ClearFarm);
}
REGISTER_TYPE(PlantWindow);

void PlantWindow::OnEnable() {
    // The quickest seed stands chosen, so that the window never opens with an empty half.
    if (const Ref<Item> first = ListSeeds()) return OpenDetail(first);
    // Reached only when there are no seeds at all, as there is nothing to describe.
    detailWindow->SetActive(false);
}

void PlantWindow::RefreshSeed() {
    ListSeeds();
}

// Rebuilds the slots from all items of the seed category, owned or not, so that seeds still to be
// bought are listed too.
Ref<Item> PlantWindow::ListSeeds() {
    const std::vector<Ref<SceneObject>> shown = seedsLayout->Children();
    // Starts at 1 to spare the first child. The children were copied into a list beforehand, so
    // destroying them does not disturb the loop.
    for (size_t i = 1; i < shown.size(); ++i) shown[i]->DestroyNow();
    std::vector<Ref<Item>> seeds;
    for (const auto& [id, item] : Inventory::AllItems()) {
        if (item->itemCategory == ItemCategory::seed) seeds.push_back(item);
    }
    // Seeds less than half a second apart count as equally quick, and keep their order.
    std::ranges::stable_sort(seeds, [](const Ref<Item>& a, const Ref<Item>& b) {
        return std::nearbyint(ProductionTime(*a) - ProductionTime(*b)) < 0;
    });
    for (const Ref<Item>& seed : seeds) {
        const Ref<SceneObject> copy = Spawn(seedSlotPref, seedsLayout);
        copy->SetActive(true);
        const Ref<ItemSlotPref> slot = copy->GetComponentInChildren<ItemSlotPref>();
        Inventory::ShowItem(*seed, *slot);
        // The copy's button may carry handlers already, so they are removed before its own is
        // added. The handler holds its own reference to the seed, as the local list ends with this
        // method.
        slot->button->onClick.ClearAll();
        slot->button->onClick.Subscribe(this, [this, seed] { OpenDetail(seed); });
    }
    return seeds.empty() ? nullptr : seeds.front();
}

// Fills the detail half for one seed and binds both buttons to it. Seeds without specs show a
// price and a time of zero.
void PlantWindow::OpenDetail(Ref<Item> seedItem) {
    detailWindow->SetActive(true);
    const auto* specs = dynamic_cast<const PlantSpecs*>(seedItem->itemSpecs.Get());
    if (specs && specs->productResult) seedProductIcon->SetSprite(specs->productResult->icon);
    seedDesc->SetText(seedItem->itemData->Description());
    const int cost = specs ? specs->cost : 0;
    seedCost->SetText(LanguageController::Translate("Buy for") + " <sprite=3> " + LanguageController::Number(cost));
    seedTime->SetText(ExtendedBehaviour::ParseToText(TimeSpan::FromSeconds(specs ? specs->productionTime : 0)));
    const bool owned = Inventory::GetItemQty(*seedItem) > 0;
    // Exactly one of the two buttons shows: buying while none of the seed is owned, planting
    // otherwise.
    buyButton->Self().SetActive(!owned);
    buyButton->SetInteractable(Inventory::GetItemQty("stella") >= cost);
    plantButton->Self().SetActive(owned);
    // Both buttons serve one seed after another, so the old handlers must go; otherwise a click
    // would also buy or plant the seeds looked at earlier.
    buyButton->onClick.Clear();
    buyButton->onClick.Subscribe(this, [this, seedItem] { BuySeed(seedItem); });
    plantButton->onClick.Clear();
    plantButton->onClick.Subscribe(this, [this, seedItem] {
        // The window closes only on true. While the time is still being synced, Plant gives false
        // and the window stays open.
        if (FarmController::Plant(seedItem)) GetComponent<Transition>()->OutTransition(false);
    });
}

void PlantWindow::BuySeed(Ref<Item> seedItem) {
    const auto* specs = dynamic_cast<const PlantSpecs*>(seedItem->itemSpecs.Get());
    const int cost = specs ? specs->cost : 0;
    // Checked again here, since the button's state dates from when the detail was opened.
    if (Inventory::GetItemQty("stella") < cost) return;
    Inventory::AddItem("stella", -cost);
    Inventory::AddItem(seedItem->Id(), 1);
    AudioManager::Play(buySFX);
    buyButton->Self().SetActive(false);
    plantButton->Self().SetActive(true);
    // Lists the slots anew after the purchase; the detail half keeps the seed just bought.
    RefreshSeed();
}

void PlantWindow::ClearFarm() {
    // Gives each plot an empty entry and does not empty the list, because the farm reads its plots
    // by index.
    DataStorage::currentData->plantSaves.assign(SaveDataSecure::plotCount, std::nullopt);
}
