/*
 * Turns buff definitions into concrete stat values and draws them on a display. The definitions
 * are one static list, loaded when the component is created or at the first request, so generation
 * and lookup work without an instance; only the detail panel needs one. A saved buff holds just
 * its stat and value, so the icon and multiplier are found again from the definition of the same
 * stat.
 */
#include "roguelike/buffs/RoguelikeBuffManager.h"

#include <memory>

#include "app/ui/Transition.h"
#include "combat/stats/StatusContainerData.h"
#include "data/utility/GlobalRandom.h"
#include "platform/assets/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "roguelike/buffs/RoguelikeBuffPref.h"
#include "roguelike/buffs/RoguelikeBuffSO.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

REGISTER_TYPE(RoguelikeBuffManager);

namespace {

// Bounds the search in MultiplierOf, which would otherwise never end for a definition whose step
// is 0 and whose base lies below the buff's value.
constexpr int highestPricedMultiplier = 100;

}  // namespace

void RoguelikeBuffManager::Describe(Type<RoguelikeBuffManager>& type) {
    type.Field("detailBuffPref", &RoguelikeBuffManager::detailBuffPref);
    type.Field("detailPanel", &RoguelikeBuffManager::detailPanel);
    type.Action("RandomShowDetail", &RoguelikeBuffManager::RandomShowDetail);
    type.Action("GiveRandomBuff", &RoguelikeBuffManager::GiveRandomBuff);
}

void RoguelikeBuffManager::OnCreate() {
    instance = this;
    roguelikeBuffSOs = Resources::LoadAll<RoguelikeBuffSO>("Roguelike SO/Buff");
}

void RoguelikeBuffManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so a late destroy cannot drop a
    // newer manager.
    if (instance.Get() == this) instance = nullptr;
}

const std::vector<Ref<RoguelikeBuffSO>>& RoguelikeBuffManager::Definitions() {
    // An empty list counts as not loaded, so the load is tried again on the next call if it found
    // nothing.
    if (roguelikeBuffSOs.empty()) roguelikeBuffSOs = Resources::LoadAll<RoguelikeBuffSO>("Roguelike SO/Buff");
    return roguelikeBuffSOs;
}

RoguelikeBuffData RoguelikeBuffManager::GenerateBuff(const RoguelikeBuffSO& roguelikeBuffSO, bool isDebuff,
                                                     int fixedMultiplier) {
    // Zero is a valid fixed multiplier; only a negative one asks for a draw. A highest of 4 makes
    // the range 0 to 5 with the end left out, so 0 to 4. A fixed multiplier is not capped.
    const int multiplier = fixedMultiplier >= 0
                               ? fixedMultiplier
                               : GlobalRandom::Generator().Range(0, roguelikeBuffSO.maxRandomMultiplier + 1);
    RoguelikeBuffData buff;
    buff.statusValue = roguelikeBuffSO.GetStatusValue(multiplier);
    // The sign is all that marks a malus afterwards: 0.4 is stored as -0.4, and ShowBuffDetail
    // picks the colour and arrow from it.
    if (isDebuff) buff.statusValue.value = -buff.statusValue.value;
    return buff;
}

RoguelikeBuffData RoguelikeBuffManager::GenerateRandomBuff(bool isDebuff) {
    return GenerateBuff(*GlobalRandom::Generator().Pick(Definitions()), isDebuff, -1);
}

Ref<RoguelikeBuffSO> RoguelikeBuffManager::FindBuffSO(StatusType statusType) {
    for (const Ref<RoguelikeBuffSO>& definition : Definitions()) {
        if (definition->statusType == statusType) return definition;
    }
    return nullptr;
}

// Recovers the multiplier by trying values upward. With base 0.2 and step 0.5 the values run 0.2,
// 0.3, 0.4, so a buff of 0.4 gives 2. A stat without a definition gives 0.
int RoguelikeBuffManager::MultiplierOf(const RoguelikeBuffData& buff) {
    const Ref<RoguelikeBuffSO> definition = FindBuffSO(buff.statusValue.statusType);
    if (!definition) return 0;
    for (int multiplier = 0; multiplier <= highestPricedMultiplier; ++multiplier) {
        if (definition->ValueAt(multiplier) >= buff.statusValue.value) return multiplier;
    }
    return highestPricedMultiplier;
}

void RoguelikeBuffManager::ShowBuffDetail(const RoguelikeBuffData& roguelikeBuffData,
                                          RoguelikeBuffPref* roguelikeBuffPref, bool shortPrint) {
    if (!roguelikeBuffPref) {
        // Without a manager or a detail display there is nowhere to draw, and the call does
        // nothing.
        if (!instance || !instance->detailBuffPref) return;
        roguelikeBuffPref = instance->detailBuffPref.Get();
        Transition::Show(instance->detailPanel ? *instance->detailPanel : *roguelikeBuffPref->Self().Parent());
    } else if (roguelikeBuffPref->button) {
        // The click handler keeps its own copy of the buff and passes no display, which leads to
        // the branch above and the long text.
        roguelikeBuffPref->button->onClick.Subscribe(
            roguelikeBuffPref, [roguelikeBuffData] { ShowBuffDetail(roguelikeBuffData, nullptr, false); });
    }
    roguelikeBuffPref->buffData = roguelikeBuffData;
    const Ref<RoguelikeBuffSO> definition = FindBuffSO(roguelikeBuffData.statusValue.statusType);
    if (roguelikeBuffPref->buffIconImage && definition) roguelikeBuffPref->buffIconImage->SetSprite(definition->icon);

    // A container with this single value is built only to borrow its text formatting.
    StatusContainerData stats;
    stats.statusValues.push_back(std::make_shared<StatusValue>(roguelikeBuffData.statusValue));
    // A value of exactly 0 counts as a bonus: green, with the up arrow.
    const bool malus = roguelikeBuffData.statusValue.value < 0;
    if (roguelikeBuffPref->descText) {
        roguelikeBuffPref->descText->SetText(shortPrint ? stats.ShortPrint() : stats.Print());
        roguelikeBuffPref->descText->SetColor(malus ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
    }
    if (roguelikeBuffPref->down) roguelikeBuffPref->down->SetActive(malus);
    if (roguelikeBuffPref->up) roguelikeBuffPref->up->SetActive(!malus);
}

void RoguelikeBuffManager::RandomShowDetail() {
    ShowBuffDetail(GenerateRandomBuff(false), nullptr, false);
}

void RoguelikeBuffManager::GiveRandomBuff() {
    const RoguelikeBuffData buff = GenerateRandomBuff(false);
    // The same buff is saved and shown, and the status window refreshes last so that the list
    // already holds it.
    RoguelikeSaveData::Instance().roguelikeBuffDatas.push_back(buff);
    ShowBuffDetail(buff, nullptr, false);
    RoguelikeStatusWindow::RefreshShown();
}
