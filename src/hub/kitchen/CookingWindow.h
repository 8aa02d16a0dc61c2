#pragma once

#include <vector>

#include "hub/kitchen/CookingTag.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

class Button;
class CharacterInfo;
class DragUI;
class DropUI;
class Image;
class Label;
class Recipe;
class Slider;

/// The kitchen's window: the recipes and what they take; the choice of cook; and the cooking itself, where each
/// ingredient goes into the pot as the marker passes its mark. The better the timing, the likelier a double dish.
class CookingWindow final : public Component {
public:
    static void Describe(Type<CookingWindow>& type);

    /// Shows a recipe; none shows the current one again.
    void OpenRecipe(Ref<Recipe> shown = nullptr);
    void ChangeCookingCharacter(const std::string& character);
    /// Whether the cook's skill suits the current recipe.
    bool CookingSkillReady();
    void InitCooking();
    void PutIngredient(Ref<SceneObject> ingredientObj);
    /// Ends the attempt and pays out, once an attempt.
    void CookingDone();
    bool CheckIngredients();
    void CheckIngredientsUI() { CheckIngredients(); }

    /// The grade's title and its chance of a double dish, for a score from 0 to 1.
    static std::pair<std::string, float> Grade(float score);
    /// The points of a drop `distance` from its mark: 1 perfect, 0.7 normal, 0.3 a miss.
    float Points(float distance) const;

    const std::vector<float>& Targets() const { return allTargets; }
    float MaxTime() const { return maxTime; }
    float Progress() const { return progress; }

private:
    void OnStart() override;
    void BuildRecipeMenu();
    void BuildCookButtons();
    void PlaceTargets(int count);
    Routine Cooking();
    bool SkillApplies(const CharacterInfo& character);

    static constexpr float firstTarget = 0.3f;
    static constexpr float targetSpan = 0.7f;
    /// Seconds of marker time kept between two marks, and after the last.
    static constexpr float targetGap = 2;
    static constexpr float doneDelay = 1;

    Ref<SceneObject> menuPanel;
    Ref<Label> nameText;
    Ref<Label> descText;
    Ref<Image> recipeIcon;
    Ref<SceneObject> ingredientsGrid;
    Ref<Button> cookButtonMenu;
    Ref<SceneObject> characterSelectPanel;
    Ref<CharacterInfo> cookingCharacter;
    Ref<SceneObject> characterButton;
    Ref<Image> cookingCharacterImage;
    Ref<Label> characterDesc;
    Ref<SceneObject> cookingPanel;
    Ref<Slider> slider;
    Ref<Slider> pointSlider;
    Ref<SceneObject> targetImage;
    float targetWidth = 0.02f;
    std::vector<float> allTargets;
    float compensationScale = 4;
    float cookTime = 3;
    float speed = 0.2f;
    Ref<Image> timeLeftCircle;
    Ref<SceneObject> recipePref;
    std::vector<Ref<DragUI>> ingredientDrag;
    std::vector<Ref<Image>> ingredientImages;
    Ref<DropUI> dropBoundaryPot;
    std::vector<Ref<SceneObject>> judges;
    std::vector<Ref<SceneObject>> stars;
    float sliderWidth = 0;

    float progress = 0;
    float maxTime = 0;
    float timeLeft = 0;
    RoutineHandle cooking;
    int currentIngredientIndex = 0;
    Ref<Recipe> recipe;
    Tween sliderTween;
    std::vector<CookingTag> intersectTag;
    std::vector<Ref<SceneObject>> targetsObj;
    /// Counts the attempts, so that a late call of an ended one does nothing.
    int attempt = 0;
    bool attemptDone = true;
};
