/*
 * Takes the player from choosing a recipe and a hero through a timed round of drops to the reward.
 * InitCooking resets the round and places one target on the bar for each ingredient; then Cooking
 * moves the slider with the clock while PutIngredient scores each drop by the slider's distance
 * from that ingredient's target. CookingDone closes the round when time runs out or a while after
 * the last drop, and turns the points into a grade and items. One index links the recipe's
 * ingredients, ingredientDrag, ingredientImages and allTargets, so a recipe may not have more
 * ingredients than there are slots.
 */
#include "hub/kitchen/CookingWindow.h"

#include <algorithm>
#include <cmath>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/GlobalRandom.h"
#include "hub/food/FoodSpecs.h"
#include "hub/kitchen/CookingSkillSO.h"
#include "app/widgets/DragUI.h"
#include "hub/kitchen/DropUI.h"
#include "hub/kitchen/Recipe.h"
#include "liveops/quests/QuestSystem.h"
#include "platform/core/Lists.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/Item.h"
#include "progression/inventory/ItemData.h"
#include "progression/inventory/ItemSlotPref.h"

namespace {

constexpr float perfectPoints = 1;
constexpr float normalPoints = 0.7f;
constexpr float missPoints = 0.3f;
/// Above these shares of the best score the two stars light.
constexpr float firstStar = 0.4f;
constexpr float secondStar = 0.75f;
constexpr float scoreTween = 0.3f;

}  // namespace

void CookingWindow::Describe(Type<CookingWindow>& type) {
    type.Field("menuPanel", &CookingWindow::menuPanel);
    type.Field("nameText", &CookingWindow::nameText);
    type.Field("descText", &CookingWindow::descText);
    type.Field("recipeIcon", &CookingWindow::recipeIcon);
    type.Field("ingredientsGrid", &CookingWindow::ingredientsGrid);
    type.Field("cookButtonMenu", &CookingWindow::cookButtonMenu);
    type.Field("characterSelectPanel", &CookingWindow::characterSelectPanel);
    type.Field("characterButton", &CookingWindow::characterButton);
    type.Field("cookingCharacterImage", &CookingWindow::cookingCharacterImage);
    type.Field("characterDesc", &CookingWindow::characterDesc);
    type.Field("cookingPanel", &CookingWindow::cookingPanel);
    type.Field("slider", &CookingWindow::slider);
    type.Field("pointSlider", &CookingWindow::pointSlider);
    type.Field("targetImage", &CookingWindow::targetImage);
    type.Field("targetWidth", &CookingWindow::targetWidth);
    type.Field("compensationScale", &CookingWindow::compensationScale);
    type.Field("cookTime", &CookingWindow::cookTime);
    type.Field("speed", &CookingWindow::speed);
    type.Field("timeLeftCircle", &CookingWindow::timeLeftCircle);
    type.Field("recipePref", &CookingWindow::recipePref);
    type.Field("ingredientDrag", &CookingWindow::ingredientDrag);
    type.Field("ingredientImages", &CookingWindow::ingredientImages);
    type.Field("dropBoundaryPot", &CookingWindow::dropBoundaryPot);
    type.Field("judges", &CookingWindow::judges);
    type.Field("stars", &CookingWindow::stars);
    type.Field("sliderWidth", &CookingWindow::sliderWidth);
    type.Action("InitCooking", &CookingWindow::InitCooking);
    type.Action("CheckIngredientsUI", &CookingWindow::CheckIngredientsUI);
    type.Action("ChangeCookingCharacter", &CookingWindow::ChangeCookingCharacter);
}
REGISTER_TYPE(CookingWindow);

void CookingWindow::OnStart() {
    recipePref->SetActive(false);
    dropBoundaryPot->onDrop.Subscribe(this, [this](Ref<SceneObject> dropped) { PutIngredient(dropped); });
    const std::vector<Ref<Recipe>>& recipes = Recipe::AllRecipes();
    // The first recipe is the selection until the player picks another, so the menu has something
    // to show at once.
    if (!recipes.empty()) recipe = recipes.front();
    BuildRecipeMenu();
    // Comes after the recipe is set, as the arrows on the hero buttons depend on it. The menu
    // built just above skips those buttons, because no hero is chosen yet.
    ChangeCookingCharacter(DataStorage::currentData->cookingCharacter);
}

void CookingWindow::BuildRecipeMenu() {
    for (const Ref<SceneObject>& copy : recipePref->Parent()->Children()) {
        // The template sits among its own copies and is inactive since OnStart; it must survive to
        // be copied again.
        if (copy != recipePref && copy->IsActive()) copy->Destroy();
    }
    for (const Ref<Recipe>& each : Recipe::AllRecipes()) {
        const Ref<SceneObject> copy = Spawn(recipePref, recipePref->Parent());
        copy->SetActive(true);
        copy->SetName(each->result->Id());
        const Ref<ItemSlotPref> slot = copy->GetComponent<ItemSlotPref>();
        Inventory::ShowItem(*each->result, *slot);
        for (const Ref<SceneObject>& frame : slot->rarities) frame->SetActive(false);
        // Clears whatever the slot's button did before, so that a click here does nothing but open
        // the recipe.
        slot->button->onClick.ClearAll();
        slot->button->onClick.Subscribe(this, [this, each] { OpenRecipe(each); });
    }
    // Called without a recipe, it keeps the current one and refreshes its panel, including whether
    // the stock still suffices.
    OpenRecipe();
}

void CookingWindow::OpenRecipe(Ref<Recipe> shown) {
    if (shown) recipe = shown;
    if (!recipe) return;
    const ItemData& dish = *recipe->result->itemData;
    nameText->SetText(LanguageController::Translate(dish.itemName));
    descText->SetText(dish.Description());
    recipeIcon->SetSprite(recipe->result->icon);
    const bool enough = Inventory::ShowItems(recipe->ingredients, *ingredientsGrid, true, true);
    cookButtonMenu->SetInteractable(enough);
    // Another dish may suit other heroes, so their arrows are worked out again.
    BuildCookButtons();
}

void CookingWindow::ChangeCookingCharacter(const std::string& character) {
    const auto& characters = DataStorage::instance->allCharacters;
    cookingCharacter = characters.ValueOr(character);
    // An unknown name falls back to this hero, who must be in the table, since the lines below use
    // the result unchecked.
    if (!cookingCharacter) cookingCharacter = characters.ValueOr("Zod");
    cookingCharacterImage->SetSprite(cookingCharacter->bigIcon);
    characterDesc->SetText(cookingCharacter->cookingSkill ? LanguageController::Translate(cookingCharacter->cookingSkill->description) : "");
    // The string may belong to the click handler of a button that BuildCookButtons destroys, so it
    // is stored before the rebuild.
    DataStorage::currentData->cookingCharacter = character;
    BuildCookButtons();
}

// Collects the required tags that the dish has and compares the counts. Seafood and meat required
// against a dish of meat alone gives 1 of 2, so no; no tags required gives 0 of 0, so yes, even
// for a dish without FoodSpecs. Repeats are counted once in the result but not in tagRequired, so
// a skill must list each tag once. Each call that gets past the first check also overwrites
// intersectTag.
bool CookingWindow::SkillApplies(const CharacterInfo& character) {
    if (!recipe || !character.cookingSkill) return false;
    const auto* food = dynamic_cast<const FoodSpecs*>(recipe->result->itemSpecs.Get());
    const std::vector<CookingTag>& required = character.cookingSkill->tagRequired;
    std::vector<CookingTag> common;
    for (const CookingTag tag : required) {
        if (food && Lists::Contains(food->tags, tag) && !Lists::Contains(common, tag)) common.push_back(tag);
    }
    intersectTag = common;
    return common.size() == required.size();
}

bool CookingWindow::CookingSkillReady() {
    const bool ready = cookingCharacter && SkillApplies(*cookingCharacter);
    Log::Info("Skill condition: {}", ready);
    return ready;
}

void CookingWindow::BuildCookButtons() {
    if (!cookingCharacter) return;
    characterButton->SetActive(false);
    for (const Ref<SceneObject>& copy : characterButton->Parent()->Children()) {
        if (copy != characterButton) copy->DestroyNow();
    }
    for (const Ref<CharacterInfo>& character : GlobalReferences::Instance().allCharacters) {
        if (!CharacterSelect::IsCharacterUnlocked(character->Name())) continue;
        const Ref<SceneObject> copy = Spawn(characterButton, characterButton->Parent());
        copy->SetActive(true);
        copy->SetName(character->Name());
        copy->At("Mask/Character Image").GetComponent<Image>()->SetSprite(character->bigIcon);
        // The handler below captures a copy of the name, not this reference, so it doesn't depend
        // on the character's string later.
        const std::string& name = character->Name();
        // These two get no arrow here, but their skills count in CookingDone like those of others.
        copy->At("Arrow Up").SetActive(SkillApplies(*character) && name != "Vovev" && name != "Vazad");
        copy->GetComponent<Button>()->onClick.Subscribe(this, [this, name] { ChangeCookingCharacter(name); });
    }
    // Asked after the loop, so that intersectTag ends up describing the chosen hero and not the
    // last one listed.
    characterSelectPanel->At("Left Panel/Arrow Up")
        .SetActive(CookingSkillReady() && cookingCharacter->Name() != "Vovev");
}

// A failed check also brings the window back to the menu panel, so a caller only has to stop.
bool CookingWindow::CheckIngredients() {
    if (recipe && Inventory::CheckInventoryItem(recipe->ingredients)) return true;
    menuPanel->SetActive(true);
    characterSelectPanel->SetActive(false);
    cookingPanel->SetActive(false);
    Log::Info("ingredient not enough {}",
              recipe && !recipe->ingredients.empty() ? recipe->ingredients.front().item->itemData->itemName : "");
    return false;
}

// Starts a round from scratch. Ingredients are only checked here; the inventory is not changed
// until CookingDone, so both ends must work on the same recipe.
void CookingWindow::InitCooking() {
    if (!CheckIngredients()) return;
    characterSelectPanel->GetComponent<Transition>()->OutTransition(false);
    for (const Ref<SceneObject>& star : stars) star->SetActive(false);
    for (const Ref<SceneObject>& judge : judges) judge->SetActive(false);
    const int count = static_cast<int>(recipe->ingredients.size());
    // Active drag items are the ones still to be dropped: PutIngredient counts them to find the
    // end of the round, so the spare slots must be off.
    for (int i = 0; i < static_cast<int>(ingredientDrag.size()); ++i) ingredientDrag[i]->Self().SetActive(i < count);
    for (const Ref<Image>& image : ingredientImages) image->Self().SetActive(false);
    // Must be set before PlaceTargets, which converts targetGap from time into a share of the bar
    // with it.
    maxTime = cookTime * static_cast<float>(count) + targetGap;
    PlaceTargets(count);
    progress = 0;
    pointSlider->SetRange(0, static_cast<float>(count));
    pointSlider->SetValue(0);
    timeLeft = maxTime;
    // A timer left from an earlier round would go on taking time off this one.
    cooking.Stop();
    // A new number makes a delayed ending from the previous round recognise that it is out of
    // date.
    ++attempt;
    attemptDone = false;
    cookingPanel->GetComponent<Transition>()->StartTransition();
    cooking = StartRoutine(Cooking());
}

// Walks along the bar from firstTarget, adding a random step and then a fixed gap for each
// ingredient. Positions are shares of the bar's length, the same scale as the slider's value, so
// PutIngredient can compare the two directly.
void CookingWindow::PlaceTargets(int count) {
    const Ref<RectTransform> bar = slider->GetComponent<RectTransform>();
    // A positive sliderWidth overrides the measured size of the bar.
    const float width = sliderWidth > 0 ? sliderWidth : bar->Size().x;
    for (const Ref<SceneObject>& mark : targetsObj) {
        if (mark) mark->DestroyNow();
    }
    targetsObj.clear();
    allTargets.clear();
    targetImage->SetActive(true);
    Random& random = GlobalRandom::Generator();
    float d = firstTarget;
    for (int i = 0; i < count; ++i) {
        // The gap is taken out of each random step and added back at the end of the loop, so
        // targets stay at least targetGap of timer time apart without leaving the span. With 4
        // ingredients, a span of 0.8, a gap of 1 and a maxTime of 10, each step is at most 0.2 -
        // 0.1 = 0.1, and the last target lies at most 4 * 0.1 + 3 * 0.1 = 0.7 past the first.
        d += (targetSpan / static_cast<float>(count) - targetGap / maxTime) * random.Value();
        allTargets.push_back(d);
        const Ref<SceneObject> mark = Spawn(targetImage, targetImage->Parent());
        mark->SetSiblingIndex(0);
        const Ref<RectTransform> rect = mark->GetComponent<RectTransform>();
        // The whole mark is as wide as the zone for normal points, and its child, scaled back by
        // the same factor, stands for the perfect zone. Both have to agree with Points.
        rect->SetSize({width * targetWidth * compensationScale, rect->Size().y});
        mark->Child(0).SetLocalScale({1 / compensationScale, 1, 1});
        const Ref<Sprite> icon = recipe->ingredients[i].item->icon;
        mark->At("Icon").GetComponent<Image>()->SetSprite(icon);
        // Shifts the origin from the left end of the bar to its middle: on a bar 400 wide, 0.25
        // becomes -100 and 0.5 becomes 0.
        rect->SetAnchoredPosition({d * width - width / 2, rect->AnchoredPosition().y});
        ingredientDrag[i]->Self().At("Icon").GetComponent<Image>()->SetSprite(icon);
        targetsObj.push_back(mark);
        d += targetGap / maxTime;
    }
    // The template was switched on just for copying, as the marks are not activated one by one.
    targetImage->SetActive(false);
}

Routine CookingWindow::Cooking() {
    while (true) {
        co_await Wait::Frame();
        timeLeft -= Time::Delta();
        timeLeftCircle->SetFillAmount(timeLeft / maxTime);
        // The slider runs opposite to the circle: with 7.5 of 10 left, the circle is at 0.75 and
        // the slider at 0.25.
        slider->SetValue(1 - timeLeft / maxTime);
        if (timeLeft <= 0) {
            CookingDone();
            co_return;
        }
    }
}

// The distance is a share of the bar, measured from the target's middle, hence the halves. With a
// targetWidth of 0.1 and a compensationScale of 2, up to 0.05 is perfect, up to 0.1 normal and
// anything beyond a miss.
float CookingWindow::Points(float distance) const {
    if (distance <= targetWidth * 0.5f) return perfectPoints;
    if (distance <= targetWidth * 0.5f * compensationScale) return normalPoints;
    return missPoints;
}

void CookingWindow::PutIngredient(Ref<SceneObject> ingredientObj) {
    // CookingDone has by then turned progress from a sum into an average, so a late drop must not
    // add to it.
    if (attemptDone) return;
    const auto found = std::ranges::find_if(ingredientDrag, [&](const Ref<DragUI>& drag) {
        return Ref(drag->Self()) == ingredientObj;
    });
    // An inactive item has been dropped already or is not part of this recipe, and then may have
    // no target at its index.
    if (found == ingredientDrag.end() || !(*found)->Self().IsActive()) return;
    const int i = static_cast<int>(found - ingredientDrag.begin());
    (*found)->Self().SetActive(false);
    // Counted after the dropped item is switched off, so zero means that this was the last one.
    const int left = static_cast<int>(std::ranges::count_if(ingredientDrag, [](const Ref<DragUI>& drag) {
        return drag->Self().IsActive();
    }));
    ingredientImages[i]->Self().SetActive(true);
    ingredientImages[i]->SetSprite(recipe->ingredients[i].item->icon);

    const float points = Points(std::abs(allTargets[i] - slider->Value()));
    // Comparing floats for equality works here because Points returns these very constants, not
    // computed values.
    const int judge = points == perfectPoints ? 0 : points == normalPoints ? 1 : 2;
    Log::Info("{}", judge == 0 ? "hit perfect" : judge == 1 ? "hit normal" : "hit miss");
    for (int j = 0; j < static_cast<int>(judges.size()); ++j) judges[j]->SetActive(j == judge);
    progress += points;
    Tweens::Slide(*pointSlider, progress, scoreTween);
    // Divides by all ingredients, not just those dropped, so stars light as the round goes on and
    // never go out. With three ingredients, one perfect drop gives 0.33 and no star, a second
    // gives 0.67 and the first star, and a normal third gives 0.9 and the other.
    const float share = progress / static_cast<float>(recipe->ingredients.size());
    if (stars.size() > 0 && share > firstStar) stars[0]->SetActive(true);
    if (stars.size() > 1 && share > secondStar) stars[1]->SetActive(true);
    if (left == 0) {
        // Leaves the last verdict on screen for a moment. The attempt's number is captured by
        // value, so if a new round has begun by then, this call does nothing.
        Delay(doneDelay, [this, ended = attempt] {
            if (ended == attempt) CookingDone();
        });
    }
}

// Gives the title and the basic chance of a double result for an average score from 0 to 1. A
// score exactly on a threshold gets the better grade.
std::pair<std::string, float> CookingWindow::Grade(float score) {
    if (score < firstStar) return {"Bad..", 0};
    if (score < secondStar) return {"Great", 0.1f};
    return {"Perfect!", 0.2f};
}

void CookingWindow::CookingDone() {
    // The last drop schedules the end while the timer still runs; whichever comes second finds the attempt over.
    if (std::exchange(attemptDone, true)) return;
    // After a last drop the timer may still be running, and has to end with the round.
    cooking.Stop();
    // From here on progress is the average score. Ingredients never dropped count as zero: two
    // perfect drops out of four give 0.5, which is "Great".
    progress /= static_cast<float>(recipe->ingredients.size());
    cookingPanel->GetComponent<Transition>()->OutTransition(false);
    characterSelectPanel->GetComponent<Transition>()->StartTransition();
    auto [title, doubleChance] = Grade(progress);
    float materialBack = 0;
    const Ref<CookingSkillSO> skill = cookingCharacter->cookingSkill;
    if (skill && CookingSkillReady()) {
        // The skill's chance comes on top of the grade's: 0.2 for "Perfect!" and 0.3 from the
        // skill make 0.5.
        doubleChance += skill->chanceDoubleResult;
        materialBack = skill->chanceMaterialBack;
    }
    Inventory::ConsumeOrAddItems(recipe->ingredients, false);
    Random& random = GlobalRandom::Generator();
    std::vector<ItemQty> reward{ItemQty(recipe->result, random.Value() <= doubleChance ? 2 : 1)};
    // One draw decides for the whole list: either all the ingredients join the reward or none do.
    if (materialBack >= random.Value()) reward.insert(reward.end(), recipe->ingredients.begin(), recipe->ingredients.end());
    QuestSystem::QuestProgress({"cook"}, 1, true, false);
    PopUp::ShowGetItems(reward, title);
    // Follows the inventory changes above, so that the menu and the cook button are rebuilt from
    // the new stock.
    BuildRecipeMenu();
    // Raised even when the skill's tags do not suit the dish; only the chances depend on them.
    if (skill) skill->callback.Raise();
}
