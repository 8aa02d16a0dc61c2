/*
 * Registers a recipe's fields and serves the one shared list of recipe assets.
 */
#include "hub/kitchen/Recipe.h"

#include "platform/assets/Assets.h"
#include "progression/inventory/Item.h"

void Recipe::Describe(Type<Recipe>& type) {
    type.Field("result", &Recipe::result);
    type.Field("ingredients", &Recipe::ingredients);
    type.Field("itemProcessType", &Recipe::itemProcessType);
}
REGISTER_TYPE(Recipe);

const std::vector<Ref<Recipe>>& Recipe::AllRecipes() {
    // The static local is filled on the first call; later calls hand back the same list.
    static const std::vector<Ref<Recipe>> recipes = Resources::LoadAll<Recipe>("Recipes/Cook");
    return recipes;
}
