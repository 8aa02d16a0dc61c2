/*
 * Decides whether an entry of a skill counts for a fighter and fires what the entry does. Those
 * who total stats go through CheckCondition, which also fires a passive entry whose conditions
 * hold; events come in through TriggerBuff, which checks the conditions itself unless told that
 * this was done. Firing can lead back here, since a buff or an action may ask for totals, so the
 * entries in progress are kept in one list shared by all entries. GetDescription puts the same
 * entry into words.
 */
#include "combat/skills/ConditionedStats.h"

#include <algorithm>
#include <utility>

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "combat/stats/StatusEffectController.h"
#include "combat/weapons/WeaponController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EnumNames.h"

namespace {

/// A skill may not fire to skip the start of a stage, when everything is being set up.
constexpr float quietStart = 1;

/// The entries that are firing now, with their owners: one that a buff or action reaches again only counts.
std::vector<std::pair<const ConditionedStats*, const StatusContainer*>> firing;

}  // namespace

// These names are also the steps of the paths that SkillStatus::GetSetField walks, so a renamed
// field breaks the placeholders and changed fields that mention it.
void ConditionedStats::Describe(Type<ConditionedStats>& type) {
    type.Field("conditions", &ConditionedStats::conditions);
    type.Field("targetConditions", &ConditionedStats::targetConditions);
    type.Field("data", &ConditionedStats::data);
    type.Field("skillTrigger", &ConditionedStats::skillTrigger);
    type.Field("buffs", &ConditionedStats::buffs);
    type.Field("triggerAction", &ConditionedStats::triggerAction);
    type.Field("triggerSFX", &ConditionedStats::triggerSFX);
    type.Field("log", &ConditionedStats::log);
}

bool ConditionedStats::CheckList(const std::vector<SkillCondition>& list, StatusContainer& container, bool log) {
    for (const SkillCondition& condition : list) {
        // Holds reads the current weapon without a check, so a fighter without one fails here. An
        // empty list never gets this far and passes even unarmed.
        if (!container.weaponController || !container.weaponController->weapon) return false;
        if (!condition.Holds(container, log)) return false;
    }
    return true;
}

bool ConditionedStats::CheckCondition(StatusContainer* statusContainer, StatusContainer* targetStatus) {
    // Without an owner only an entry with no owner conditions can pass.
    const bool owner = statusContainer ? CheckList(conditions, *statusContainer, log) : conditions.empty();
    bool target = true;
    // Target conditions with no target fail, so a total asked for without a target leaves such an
    // entry out.
    if (!targetConditions.empty()) target = targetStatus && CheckList(targetConditions, *targetStatus, log);
    if (!owner || !target) return false;

    // The owner is part of the key, so an entry in progress for one fighter can still fire for
    // another.
    const std::pair<const ConditionedStats*, const StatusContainer*> key{this, statusContainer};
    if (skillTrigger == SkillTriggerType::none && statusContainer && std::ranges::find(firing, key) == firing.end()) {
        // Noted before anything runs: a buff that asks for the totals again finds the key, skips
        // this block and just gets true. Without it the two would call each other endlessly.
        firing.push_back(key);
        try {
            // The conditions are passed as checked, or TriggerBuff would call back into this
            // method.
            TriggerBuff(statusContainer, SkillTriggerType::none, nullptr, 0, true);
            triggerAction.Raise(statusContainer, targetStatus);
        } catch (...) {
            // If the key stayed behind after an exception, the entry would never fire for this
            // owner again.
            std::erase(firing, key);
            throw;
        }
        std::erase(firing, key);
    }
    return true;
}

void ConditionedStats::TriggerBuff(StatusContainer* statusContainer, SkillTriggerType triggerType,
                                   StatusContainer* targetStatus, float baseValue, bool conditionChecked) {
    // The conditions come before the trigger is compared, so a passive entry asked about a hit can
    // fire inside this check and still be turned away on the next line.
    if (!conditionChecked && !CheckCondition(statusContainer, targetStatus)) return;
    if (Time::SinceSceneLoad() <= quietStart || triggerType != skillTrigger || !statusContainer) return;
    if (!buffs.empty() && statusContainer->statusEffectController) {
        statusContainer->statusEffectController->ApplyStatusEffect(statusContainer->data, baseValue, &buffs);
        // The sound belongs to the buffs: an entry that has just an action stays silent.
        const Ref<AudioSource> audio = statusContainer->GetComponent<AudioSource>();
        if (triggerSFX && audio) audio->PlayOneShot(triggerSFX);
    }
    triggerAction.Raise(statusContainer, targetStatus);
}

std::string ConditionedStats::GetDescription() const {
    std::string text;
    for (const SkillCondition& condition : conditions) {
        const std::string words =
            LanguageController::GetText(fmt::format("cond {}", EnumName(condition.conditionType)));
        // One condition without words empties the whole text, including what was gathered before
        // it.
        if (words.empty()) return {};
        if (!text.empty()) text += " and ";
        // Placeholders are filled from this condition, so {values[0]} shows its own first value.
        text += SkillStatus::ReplaceFieldsInString(words, condition);
    }
    if (!conditions.empty()) text += ", ";
    if (skillTrigger != SkillTriggerType::none)
        text += LanguageController::GetText(fmt::format("trigger {}", EnumName(skillTrigger))) + ", ";
    return text + data.Print();
}
