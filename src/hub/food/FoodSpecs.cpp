/*
 * Fills a dish's specs from its table row and prices the dish for delivery. DeliveryReward and
 * IngredientsCost call each other through the ingredients, so an ingredient that is itself a dish
 * without a stored reward is priced from its own recipe; recipes must therefore not lead back to
 * themselves.
 */
#include "hub/food/FoodSpecs.h"

#include <cmath>

#include "combat/stats/StatusContainer.h"
#include "data/tables/SHVAsset.h"
#include "hub/food/FoodSpecsData.h"
#include "hub/kitchen/Recipe.h"
#include "platform/core/EnumNames.h"
#include "progression/inventory/Item.h"

namespace {

/// A dish pays this much more than what went into it.
constexpr float cookedValue = 1.3f;

}  // namespace

void FoodSpecs::Describe(Type<FoodSpecs>& type) {
    type.Field("tags", &FoodSpecs::tags);
    type.Field("buffDuration", &FoodSpecs::buffDuration);
    type.Field("deliveryReward", &FoodSpecs::deliveryReward);
}
REGISTER_TYPE(FoodSpecs);

void FoodSpecs::RefreshData(const std::string& id) {
    const auto row = SHVAsset::Main().GetFromSheet<FoodSpecsData>(id);
    // Without a row the values already held stay as they are.
    if (!row) return;
    tags.clear();
    for (const std::string& tag : row->tags) {
        if (const auto known = ParseEnum<CookingTag>(tag, true)) tags.push_back(*known);
    }
    buffs = StatusContainer::ParseStatusData(row->buffs).value_or(StatusContainerData());
    buffDuration = row->buffDuration;
    deliveryReward = row->deliveryReward;
}

int FoodSpecs::DeliveryReward() const {
    if (deliveryReward > 0) return deliveryReward;
    // Ingredients worth 20 give 26.
    return static_cast<int>(std::nearbyint(cookedValue * static_cast<float>(IngredientsCost())));
}

int FoodSpecs::IngredientsCost() const {
    for (const Ref<Recipe>& recipe : Recipe::AllRecipes()) {
        // Specs are matched by identity, and the first recipe that makes this dish settles the
        // price; later ones are not looked at.
        if (!recipe->result || recipe->result->itemSpecs.Get() != this) continue;
        int sum = 0;
        for (const ItemQty& ingredient : recipe->ingredients) {
            const Ref<Item> item = ingredient.item;
            // An ingredient that cannot be delivered adds nothing to the sum.
            if (const auto* worth = item ? dynamic_cast<const IDeliverAble*>(item->itemSpecs.Get()) : nullptr)
                sum += ingredient.qty * worth->DeliveryReward();
        }
        return sum;
    }
    return 0;
}
