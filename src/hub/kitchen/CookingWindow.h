#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;
class Recipe;

/// The kitchen's window: the recipes, and for the chosen one its dish and what it takes against what is held.
class CookingWindow final : public Component {
public:
    static void Describe(Type<CookingWindow>& type);

    /// Shows a recipe; none shows the current one again.
    void OpenRecipe(Ref<Recipe> shown = nullptr);
    Ref<Recipe> CurrentRecipe() const { return recipe; }

private:
    void OnStart() override;
    void BuildRecipeMenu();

    Ref<SceneObject> menuPanel;
    Ref<Label> nameText;
    Ref<Label> descText;
    Ref<Image> recipeIcon;
    Ref<SceneObject> ingredientsGrid;
    /// The item slot that each recipe of the list is a copy of.
    Ref<SceneObject> recipePref;

    Ref<Recipe> recipe;
};
