/*
 * Offers level gains beside freshly drawn buffs each time the window is enabled, and lets one of
 * them be taken. Both choices change the run first and then meet in GiveReward, which closes the
 * window, marks the reward claimed and shows the coins. The claiming flag joins them: it is
 * cleared on enabling and set by the first choice, so clicks during the closing animation do
 * nothing.
 */
#include "roguelike/nodes/RoguelikeBattleReward.h"

#include <cmath>

#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/utility/GlobalRandom.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/controls/Button.h"
#include "progression/inventory/ItemQty.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/buffs/RoguelikeBuffPref.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/map/RoguelikeNode.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

REGISTER_TYPE(RoguelikeBattleReward);

namespace {

constexpr int buffChoices = 2;
constexpr float effectSeconds = 1.6f;

bool CurrentNodeIsBoss() {
    const Ref<RoguelikeNode> node = RoguelikeMap::GetNode(-1);
    return node && node->nodeType == RoguelikeNodeType::Boss;
}

}  // namespace

void RoguelikeBattleReward::Describe(Type<RoguelikeBattleReward>& type) {
    type.Field("buffUI", &RoguelikeBattleReward::buffUI);
    type.Field("chooseEffect", &RoguelikeBattleReward::chooseEffect);
    type.Action("LevelUp", &RoguelikeBattleReward::LevelUp);
}

int RoguelikeBattleReward::CoinsFor(int mapIndex, float roll) {
    // On map 0 a roll of 0 gives 180, 0.5 gives 150 and 1 gives 120; on map 2 a roll of 0.5 gives
    // 350.
    const float coins = (1.2f - 0.4f * roll) * static_cast<float>(100 * mapIndex + 150);
    return static_cast<int>(std::nearbyint(coins));
}

void RoguelikeBattleReward::OnCreate() {
    // The template is itself the level choice; its copies become the buff choices.
    buffUI->Self().GetComponent<Button>()->onClick.Subscribe(this, &RoguelikeBattleReward::LevelUp);
}

void RoguelikeBattleReward::OnEnable() {
    claiming = false;
    SceneObject& choices = *buffUI->Self().Parent();
    // Child 0 stays, so the template has to be the first child. Going backwards keeps the
    // remaining indices valid while children are removed.
    for (int i = choices.ChildCount() - 1; i >= 1; --i) choices.Child(i).Destroy();
    for (int i = 0; i < buffChoices; ++i) {
        const Ref<SceneObject> copy = Spawn(Ref<SceneObject>(&buffUI->Self()), &choices);
        copy->SetName("Buff Choice " + std::to_string(i + 1));
        const RoguelikeBuffData buff = RoguelikeBuffManager::GenerateRandomBuff(false);
        const Ref<RoguelikeBuffPref> display = copy->GetComponent<RoguelikeBuffPref>();
        if (display->button) {
            display->button->onClick.ClearAll();
            display->button->Self().SetActive(true);
        }
        RoguelikeBuffManager::ShowBuffDetail(buff, display.Get(), true);
        const Ref<Button> pick = copy->GetComponent<Button>();
        // Cleared so that the pick answers with TakeBuff alone and not with the template's level
        // gain. The buff is captured by value because the click comes long after this loop.
        pick->onClick.ClearAll();
        pick->onClick.Subscribe(this, [this, buff] { TakeBuff(buff); });
        if (const Ref<SceneObject> levelUpOnly = copy->Find("Level Up")) levelUpOnly->SetActive(false);
    }
}

void RoguelikeBattleReward::LevelUp() {
    if (claiming) return;
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    run.characterProgress.level += levelsGained;
    run.weaponsLevel += levelsGained;
    RoguelikeStatusWindow::RefreshShown();
    GiveReward();
    if (chooseEffect) {
        // Spawned beside the window and not inside it, so the effect plays on while the window
        // closes.
        const Ref<SceneObject> effect = Spawn(chooseEffect, Self().Parent());
        effect->SetActive(true);
        effect->DestroyAfter(effectSeconds);
    }
}

void RoguelikeBattleReward::TakeBuff(const RoguelikeBuffData& buff) {
    if (claiming) return;
    RoguelikeSaveData::Instance().roguelikeBuffDatas.push_back(buff);
    RoguelikeStatusWindow::RefreshShown();
    GiveReward();
}

void RoguelikeBattleReward::GiveReward() {
    claiming = true;
    if (const Ref<Transition> transition = GetComponent<Transition>()) {
        transition->OutTransition(false);
    } else {
        Self().SetActive(false);
    }
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    // This flag keeps RoguelikeNode::Complete from offering the same reward again.
    run.claimed = true;
    // The coins are worked out before the boss raises mapIndex, so they are those of the beaten
    // map.
    const int coins = CoinsFor(run.mapIndex, GlobalRandom::Generator().Value());
    const bool boss = CurrentNodeIsBoss();
    // The boss's claim moves the run on at once, so that leaving before the message cannot replay the beaten map.
    if (boss) ++run.mapIndex;
    PopUp::ShowGetItems({ItemQty("isekai_coin", coins)}, "Items Earned!", false, true, [boss] {
        DataStorage::Save();
        if (boss) RoguelikeMap::MapCompleted();
    });
}
