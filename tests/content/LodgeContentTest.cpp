/*
 * Checks that farm, pond, kitchen and deliveries fit together. One helper gathers what the lodge
 * yields from item specs, the pond's template and the shop table, and the recipe test holds each
 * ingredient against that set. The other tests look at seeds and at the delivery window's
 * candidates, pairing the assets with their table rows.
 */
#include <set>

#include "data/tables/SHVAsset.h"
#include "hub/delivery/DeliveryWindow.h"
#include "hub/delivery/IDeliverAble.h"
#include "hub/farm/PlantSpecs.h"
#include "hub/farm/PlantSpecsData.h"
#include "hub/fishing/FishingWindow.h"
#include "hub/food/FoodSpecs.h"
#include "hub/food/FoodSpecsData.h"
#include "hub/kitchen/Recipe.h"
#include "liveops/shop/ShopData.h"
#include "platform/core/EnumNames.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"
#include "support/SheetChecks.h"

using Content = BareGameTest;

namespace {

/// What the lodge itself yields: crops, worms, the pond's fish and what the raccoon sells for stella.
std::set<std::string> LodgeYields() {
    // Worms are entered by hand, since none of the sources read below is asked for them.
    std::set<std::string> yields{"worm"};
    for (const Ref<Item>& item : Inventory::AllItemsArray()) {
        // The cast gives null for an item without specs as well as for one with specs of another
        // kind, so both are passed over.
        if (const auto* plant = dynamic_cast<const PlantSpecs*>(item->itemSpecs.Get()); plant && plant->productResult)
            yields.insert(plant->productResult->Id());
    }
    const auto pond = Assets::Load<SceneObject>("templates/lodge/areas/Pond Area");
    // The fishing window may be inactive in the template, so the search has to include such
    // objects.
    for (const ItemQty& fish : pond->GetComponentInChildren<FishingWindow>(Inactive::include)->fishes)
        yields.insert(fish.item->Id());
    ForEachRow<ShopData>([&](const ShopData& row) {
        // The price starts with the currency's id and a semicolon. Matching the semicolon too
        // keeps out a currency whose id merely begins with "stella".
        if (row.price.starts_with("stella;")) yields.insert(row.itemId);
    });
    return yields;
}

}  // namespace

TEST_F(Content, EverySeedGrowsIntoACropThroughTwoToSevenPicturesAndOneRipensWithinAMinute) {
    // One fast seed is enough, so the loop gathers this and the verdict comes after it.
    bool quick = false;
    for (const Ref<Item>& item : Inventory::AllItemsArray()) {
        if (item->itemCategory != ItemCategory::seed) continue;
        const auto* plant = dynamic_cast<const PlantSpecs*>(item->itemSpecs.Get());
        ASSERT_TRUE(plant) << item->Name();
        // Compares addresses, not contents: the crop must point to the very specs object of its
        // seed, and an equal copy would fail.
        EXPECT_TRUE(plant->productResult && plant->productResult->itemSpecs.Get() == plant)
            << item->Name() << ": the crop shares its seed's specs, for deliveries";
        EXPECT_GE(plant->growSprites.size(), 2) << item->Name();
        EXPECT_LE(plant->growSprites.size(), 7) << item->Name();
        const auto row = SHVAsset::Main().GetFromSheet<PlantSpecsData>(item->Name());
        ASSERT_TRUE(row) << item->Name();
        // The time is in seconds, so 60 still counts as within a minute.
        quick |= row->productionTime <= 60;
    }
    EXPECT_TRUE(quick);
}

TEST_F(Content, EveryRecipeTakesWhatTheLodgeYieldsAndTheDishesCoverEveryTag) {
    const std::set<std::string> yields = LodgeYields();
    // Gathered over all recipes, as no single dish has to carry each tag.
    std::set<CookingTag> tags;
    for (const Ref<Recipe>& recipe : Recipe::AllRecipes()) {
        const auto* food = dynamic_cast<const FoodSpecs*>(recipe->result->itemSpecs.Get());
        ASSERT_TRUE(food) << recipe->Name();
        const auto row = SHVAsset::Main().GetFromSheet<FoodSpecsData>(recipe->result->Id());
        ASSERT_TRUE(row) << recipe->Name();
        for (const std::string& tag : row->tags) {
            // A tag that isn't in the enum is left out and doesn't add to the count.
            if (const auto known = ParseEnum<CookingTag>(tag, true)) tags.insert(*known);
        }
        // Starts empty for each recipe, so two recipes may share an ingredient but one recipe may
        // not list it twice. A double entry shows as an insertion that returns false.
        std::set<std::string> ingredients;
        for (const ItemQty& ingredient : recipe->ingredients) {
            EXPECT_TRUE(yields.contains(ingredient.item->Id())) << recipe->Name() << ": " << ingredient.item->Id();
            EXPECT_TRUE(ingredients.insert(ingredient.item->Id()).second) << recipe->Name() << " asks it twice";
        }
    }
    EXPECT_EQ(tags.size(), 3u) << "sweets, seafood and meat";
}

TEST_F(Content, EveryDeliveryCandidatePaysAndTheyHoldTwoFoodsAndTwoOthers) {
    const auto window = Assets::Load<SceneObject>("templates/lodge/Delivery Window");
    int foods = 0;
    int others = 0;
    for (const Ref<Item>& item : window->GetComponent<DeliveryWindow>()->deliveries) {
        EXPECT_TRUE(dynamic_cast<const IDeliverAble*>(item->itemSpecs.Get()))
            << item->Name() << " doesn't implement IDeliverAble";
        // The condition picks which of the two counters goes up, so each candidate is counted
        // once.
        ++(item->itemCategory == ItemCategory::food ? foods : others);
    }
    EXPECT_GE(foods, 2);
    EXPECT_GE(others, 2);
}
