#include "hub/kitchen/CookingWindow.h"

#include "hub/kitchen/Recipe.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/ItemSlotPref.h"

void CookingWindow::Describe(Type<CookingWindow>& type) {
    type.Field("menuPanel", &CookingWindow::menuPanel);
    type.Field("nameText", &CookingWindow::nameText);
    type.Field("descText", &CookingWindow::descText);
    type.Field("recipeIcon", &CookingWindow::recipeIcon);
    type.Field("ingredientsGrid", &CookingWindow::ingredientsGrid);
    type.Field("recipePref", &CookingWindow::recipePref);
}
REGISTER_TYPE(CookingWindow);

void CookingWindow::OnStart() {
    recipePref->SetActive(false);
    const std::vector<Ref<Recipe>>& recipes = Recipe::AllRecipes();
    if (!recipes.empty()) recipe = recipes.front();
    BuildRecipeMenu();
}

void CookingWindow::BuildRecipeMenu() {
    for (const Ref<SceneObject>& copy : recipePref->Parent()->Children()) {
        if (copy != recipePref && copy->IsActive()) copy->Destroy();
    }
    for (const Ref<Recipe>& each : Recipe::AllRecipes()) {
        const Ref<SceneObject> copy = Spawn(recipePref, recipePref->Parent());
        copy->SetActive(true);
        const Ref<ItemSlotPref> slot = copy->GetComponent<ItemSlotPref>();
        Inventory::ShowItem(*each->result, *slot);
        for (const Ref<SceneObject>& frame : slot->rarities) frame->SetActive(false);
        slot->button->onClick.ClearAll();
        slot->button->onClick.Subscribe(this, [this, each] { OpenRecipe(each); });
    }
    OpenRecipe();
}

void CookingWindow::OpenRecipe(Ref<Recipe> shown) {
    if (shown) recipe = shown;
    if (!recipe) return;
    const ItemData& dish = *recipe->result->itemData;
    nameText->SetText(dish.itemName);
    descText->SetText(dish.descriptions.Current());
    recipeIcon->SetSprite(recipe->result->icon);
    Inventory::ShowItems(recipe->ingredients, *ingredientsGrid, true, true);
}
