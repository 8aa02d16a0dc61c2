/*
 * Picks a weighted outcome of an event choice and carries out its effects on the run. PickOutcome
 * only returns an index; RunOutcome publishes the outcome in a static pointer and raises its
 * callback, whose actions change the save or the inventory and append a line each to `infoDesc`.
 * RunOutcome clears nothing, so ResetShared has to come before it, or the text of the previous
 * outcome stays in front.
 */
#include "roguelike/events/RoguelikeEventChoiceSO.h"

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "data/utility/GlobalRandom.h"
#include "platform/render/Sprite.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemData.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

REGISTER_TYPE(RoguelikeEventChoiceSO);

namespace {

constexpr const char* runCoin = "isekai_coin";

/// The name that the player reads for an item, translated.
std::string ItemName(const std::string& itemId) {
    // The id must belong to a known item, as the result is used unchecked. An item without data
    // shows its translated id instead.
    const Ref<Item> item = Inventory::GetItem(itemId);
    return LanguageController::Translate(item->itemData ? item->itemData->itemName : itemId);
}

}  // namespace

void RoguelikeEventChoiceSO::ChoiceCallback::Describe(Type<ChoiceCallback>& type) {
    type.Field("probability", &ChoiceCallback::probability);
    type.Field("story", &ChoiceCallback::story);
    type.Field("callback", &ChoiceCallback::callback);
    type.Field("isDebuff", &ChoiceCallback::isDebuff);
    type.Field("buffTierRange", &ChoiceCallback::buffTierRange);
}

void RoguelikeEventChoiceSO::Choice::Describe(Type<Choice>& type) {
    type.Field("choiceTitle", &Choice::choiceTitle);
    type.Field("choiceCallbacks", &Choice::choiceCallbacks);
}

void RoguelikeEventChoiceSO::Describe(Type<RoguelikeEventChoiceSO>& type) {
    type.Field("CG", &RoguelikeEventChoiceSO::CG);
    type.Field("story", &RoguelikeEventChoiceSO::story);
    type.Field("choices", &RoguelikeEventChoiceSO::choices);
    type.Action("GiveWeapon", &RoguelikeEventChoiceSO::GiveWeapon);
    type.Action("AddHealth", &RoguelikeEventChoiceSO::AddHealth);
    type.Action("GiveBuff", &RoguelikeEventChoiceSO::GiveBuff);
    type.Action("GiveGold", &RoguelikeEventChoiceSO::GiveGold);
    type.Action("AddLevelCharacter", &RoguelikeEventChoiceSO::AddLevelCharacter);
    type.Action("AddLevelWeapon", &RoguelikeEventChoiceSO::AddLevelWeapon);
}

// Weights need not add up to 1. With weights 1 and 3 and a roll of 0.5 the threshold is 2: the
// first sum, 1, falls short, and the second, 4, passes, so index 1 is returned.
size_t RoguelikeEventChoiceSO::PickOutcome(const Choice& choice, double roll) {
    float total = 0;
    for (const ChoiceCallback& outcome : choice.choiceCallbacks) total += outcome.probability;
    const double threshold = roll * total;
    float sum = 0;
    for (size_t i = 0; i < choice.choiceCallbacks.size(); ++i) {
        sum += choice.choiceCallbacks[i].probability;
        // The strict comparison keeps a leading outcome of weight 0 from being picked at a roll of
        // 0.
        if (sum > threshold) return i;
    }
    // Reached when the roll is 1 or all weights are 0. An empty choice also returns 0, which is
    // then no valid index, so the caller must check for outcomes first.
    return choice.choiceCallbacks.empty() ? 0 : choice.choiceCallbacks.size() - 1;
}

void RoguelikeEventChoiceSO::ResetShared() {
    choiceCallback = nullptr;
    infoDesc.clear();
    roguelikeBuffData.reset();
}

void RoguelikeEventChoiceSO::RunOutcome(const ChoiceCallback& outcome) {
    // Set before the callback is raised because GiveBuff reads it. Only the address is kept, and
    // it stays after the actions end, so the outcome must outlive it.
    choiceCallback = &outcome;
    outcome.callback.Raise();
}

void RoguelikeEventChoiceSO::GiveWeapon(const std::string& weaponId) {
    RoguelikeStatusWindow::GiveWeapon(weaponId);
    infoDesc += LanguageController::Format("Got {0}!", ItemName(weaponId)) + "\n";
}

void RoguelikeEventChoiceSO::AddHealth(float healingPercent) {
    RoguelikeStatusWindow::AddHealth(healingPercent);
    // The amount is a fraction: 0.25 reads as 25%, and the format drops trailing zeros.
    infoDesc += LanguageController::Format("Got {0}% Health!", fmt::format("{:g}", healingPercent * 100)) + "\n";
}

void RoguelikeEventChoiceSO::GiveBuff(Ref<RoguelikeBuffSO> roguelikeBuffSO) {
    // With no running outcome the buff is a bonus at multiplier 0.
    const bool isDebuff = choiceCallback && choiceCallback->isDebuff;
    const Vec2 range = choiceCallback ? choiceCallback->buffTierRange : Vec2{0, 0};
    const int lowest = static_cast<int>(range.x);
    // A reversed range falls back to its lower end: {2, 0} gives 2, while {1, 3} draws 1, 2 or 3.
    // The bounds should not be negative, since GenerateBuff takes a multiplier below 0 as a
    // request for its own draw.
    const int highest = std::max(lowest, static_cast<int>(range.y));
    const int multiplier = GlobalRandom::Generator().Range(lowest, highest + 1);
    const RoguelikeBuffData buff = RoguelikeBuffManager::GenerateBuff(*roguelikeBuffSO, isDebuff, multiplier);
    // Holds one buff only: if an outcome gives two, both join the run but just the last is kept
    // here.
    roguelikeBuffData = buff;
    RoguelikeSaveData::Instance().roguelikeBuffDatas.push_back(buff);
    RoguelikeStatusWindow::RefreshShown();
    infoDesc += LanguageController::Translate("Got new buff!") + "\n";
}

void RoguelikeEventChoiceSO::GiveGold(int value) {
    // Gold goes to the inventory as an item, not into the run's own save data as the levels and
    // buffs do.
    Inventory::AddItem(runCoin, value, ItemSource::Other);
    infoDesc += LanguageController::Format("Got {0} {1}", value, ItemName(runCoin)) + "\n";
}

void RoguelikeEventChoiceSO::AddLevelCharacter(int value) {
    // Raises the level in the record that the run's battles use, so the next fight starts with it.
    RoguelikeSaveData::Instance().characterProgress.level += value;
    RoguelikeStatusWindow::RefreshShown();
    infoDesc += LanguageController::Format("Level increased by {0}", value) + "\n";
}

void RoguelikeEventChoiceSO::AddLevelWeapon(int value) {
    // One level serves all weapons: the battle setup copies it to each weapon slot.
    RoguelikeSaveData::Instance().weaponsLevel += value;
    RoguelikeStatusWindow::RefreshShown();
    infoDesc += LanguageController::Format("Weapons level increased by {0}", value) + "\n";
}
