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
    StartRoutine(Refresh());
}

Routine FoodBuffUI::Refresh() {
    while (true) {
        const bool shown = FoodBuff::HaveBuff() && FoodBuff::GetFoodSpecs() && FoodBuff::DurationLeft() > TimeSpan();
        SceneObject& part = Self().Child(0);
        part.SetActive(shown);
        if (shown) {
            icon->SetSprite(Inventory::GetItem(FoodBuff::GetFoodBuffSave()->id)->icon);
            descText->SetText(FoodBuff::GetDescription());
        }
        co_await Wait::Seconds(1);
    }
}
