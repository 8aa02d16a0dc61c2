/*
 * Redraws the dish in effect once a second while enabled, and at once when FoodBuff raises onEat;
 * both ways go through Show.
 */
#include "hub/food/FoodBuffUI.h"

#include "hub/food/FoodBuff.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/inventory/Inventory.h"

void FoodBuffUI::Describe(Type<FoodBuffUI>& type) {
    type.Field("descText", &FoodBuffUI::descText);
    type.Field("icon", &FoodBuffUI::icon);
}
REGISTER_TYPE(FoodBuffUI);

void FoodBuffUI::OnEnable() {
    FoodBuff::onEat.Subscribe(this, &FoodBuffUI::Show);
    StartRoutine(Refresh());
}

void FoodBuffUI::OnDisable() {
    FoodBuff::onEat.Unsubscribe(this);
}

void FoodBuffUI::Show() {
    // A save can still be present after its time has passed, so the time is checked too.
    const bool shown = FoodBuff::HaveBuff() && FoodBuff::GetFoodSpecs() && FoodBuff::DurationLeft() > TimeSpan();
    // The child is switched, not this object, which must stay enabled to hear onEat.
    Self().Child(0).SetActive(shown);
    if (!shown) return;
    icon->SetSprite(Inventory::GetItem(FoodBuff::GetFoodBuffSave()->id)->icon);
    descText->SetText(FoodBuff::GetDescription());
}

Routine FoodBuffUI::Refresh() {
    while (true) {
        Show();
        co_await Wait::Seconds(1);
    }
}
