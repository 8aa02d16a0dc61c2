/*
 * Keeps the last dish eaten in the save data and turns it into stats on the StatusContainer beside
 * it. Eat records the dish and the time, while the stats go on in OnCreate, so this component
 * takes up a dish when it is created and not at the moment of eating. The time left is worked out
 * afresh from eatTime at each call, and RunOut takes the stats off when it has passed.
 */
#include "hub/food/FoodBuff.h"

#include "combat/stats/StatusContainer.h"
#include "data/hub/DataStorage.h"
#include "data/time/OnlineTime.h"
#include "hub/food/FoodSpecs.h"
#include "progression/inventory/Inventory.h"

void FoodBuff::Describe(Type<FoodBuff>& type) {
    type.Requires<StatusContainer>();
}
REGISTER_TYPE(FoodBuff);

std::optional<FoodBuffSave>& FoodBuff::GetFoodBuffSave() {
    return DataStorage::currentData->foodBuffSave;
}

bool FoodBuff::HaveBuff() {
    const auto& saved = GetFoodBuffSave();
    return saved && !saved->id.empty();
}

Ref<FoodSpecs> FoodBuff::GetFoodSpecs() {
    if (!HaveBuff()) return nullptr;
    const Ref<Item> food = Inventory::AllItems().ValueOr(GetFoodBuffSave()->id);
    return food ? Ref<FoodSpecs>(dynamic_cast<FoodSpecs*>(food->itemSpecs.Get())) : nullptr;
}

TimeSpan FoodBuff::DurationLeft() {
    const Ref<FoodSpecs> specs = GetFoodSpecs();
    if (!specs) return TimeSpan();
    // Goes below zero once the time is up: a 10-minute dish eaten 4 minutes ago leaves 6, one
    // eaten 12 minutes ago leaves -2.
    return GetFoodBuffSave()->eatTime.AddSeconds(specs->buffDuration * 60) - OnlineTime::LocalTime();
}

void FoodBuff::Eat(const Item& item) {
    GetFoodBuffSave() = FoodBuffSave{.id = item.Id(), .eatTime = OnlineTime::LocalTime()};
    Log::Info("eating {}", item.itemData->itemName);
    DataStorage::Save();
    onEat.Raise();
}

std::string FoodBuff::GetDescription() {
    const Ref<FoodSpecs> specs = GetFoodSpecs();
    if (!specs) return "";
    return specs->buffs.ShortPrint() + DurationLeft().MinutesAndSeconds();
}

void FoodBuff::OnCreate() {
    statusContainer = GetComponent<StatusContainer>();
    if (!HaveBuff()) return;
    const Ref<FoodSpecs> specs = GetFoodSpecs();
    const TimeSpan left = DurationLeft();
    // A food without specs or with no time left is dropped from the save before it can touch the
    // stats.
    if (!specs || left <= TimeSpan()) {
        GetFoodBuffSave().reset();
        return;
    }
    statusContainer->CombineStatusData(specs->buffs);
    Log::Info("applying buffs");
    StartRoutine(RunOut(specs, left));
}

Routine FoodBuff::RunOut(Ref<FoodSpecs> specs, TimeSpan left) {
    co_await Wait::RealSeconds(static_cast<float>(left.TotalSeconds()));
    statusContainer->SeperateStatusData(specs->buffs);
    GetFoodBuffSave().reset();
}
