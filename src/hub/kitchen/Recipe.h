#pragma once

#include <vector>

#include "platform/assets/DataAsset.h"
#include "progression/inventory/ItemQty.h"

class Item;

enum class ItemProcessType { Cook };

/// A dish of the lodge's kitchen and what goes into it.
class Recipe final : public DataAsset {
public:
    static void Describe(Type<Recipe>& type);

    /// Every recipe of the kitchen, read once from "Recipes/Cook".
    static const std::vector<Ref<Recipe>>& AllRecipes();

    Ref<Item> result;
    std::vector<ItemQty> ingredients;
    ItemProcessType itemProcessType = ItemProcessType::Cook;
};
