/*
 * Holds the lists that a source adds to a fighter and answers questions about them. Combining
 * copies pointers, not entries, which is what lets `Seperate` find a source's own entries again
 * later. The totals add the record's values to what the skills give at the moment of the call,
 * tested against `statusContainer`, so two calls may differ though the lists have not changed. The
 * print methods turn the same lists into text.
 */
#include "combat/stats/StatusContainerData.h"

#include <algorithm>

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace {

/// Removes the first entry that is `entry` itself.
template <class T>
void RemoveOnce(std::vector<T>& list, const T& entry) {
    // Equal numbers in another entry are no match, as the pointers are compared. A source that was
    // combined twice has to be taken out twice.
    if (const auto found = std::ranges::find(list, entry); found != list.end()) list.erase(found);
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& other) {
    // `other` must not be `list` itself: a vector cannot insert a range of its own elements.
    list.insert(list.end(), other.begin(), other.end());
}

}  // namespace

// `statusContainer` is not among the fields; `StatusContainer` sets it on its own record when it
// is created.
void StatusContainerData::Describe(Type<StatusContainerData>& type) {
    type.Field("statusValues", &StatusContainerData::statusValues);
    type.Field("statusEffectValues", &StatusContainerData::statusEffectValues);
    type.Field("skillStatuses", &StatusContainerData::skillStatuses);
}

std::vector<std::shared_ptr<StatusValue>> StatusContainerData::GetAllStatusValues() const {
    // Works on a copy, since the skills append to the list they are given and would otherwise make
    // their conditional values permanent.
    std::vector<std::shared_ptr<StatusValue>> all = statusValues;
    for (const Ref<SkillStatus>& skill : skillStatuses) skill->GetAllStatusValues(all, statusContainer.Get());
    return all;
}

std::vector<std::shared_ptr<StatusEffectValue>> StatusContainerData::GetAllStatusEffectValues(
    StatusContainer* targetStatus) const {
    std::vector<std::shared_ptr<StatusEffectValue>> all = statusEffectValues;
    for (const Ref<SkillStatus>& skill : skillStatuses)
        skill->GetAllStatusEffectValues(all, statusContainer.Get(), targetStatus);
    return all;
}

float StatusContainerData::GetTotalValue(StatusType statusType, StatusContainer* targetStatus) const {
    float total = 0;
    for (const auto& value : statusValues) {
        if (value->statusType == statusType) total += value->value;
    }
    // Without a container there is nobody to test the conditions against, so the skills are left
    // out and only the record's own values count.
    if (StatusContainer* container = statusContainer.Get()) {
        for (const Ref<SkillStatus>& skill : skillStatuses)
            total += skill->GetTotalValue(statusType, container, targetStatus);
    }
    // Defense values of 0.5 and 0.45 add up to 0.95 and give 0.85. There is no lower limit, so a
    // negative total passes through.
    return statusType == StatusType::defense ? std::min(total, maxDefense) : total;
}

StatusContainerData& StatusContainerData::Combine(const StatusContainerData* otherData) {
    if (!otherData) return *this;
    Append(skillStatuses, otherData->skillStatuses);
    Append(statusValues, otherData->statusValues);
    Append(statusEffectValues, otherData->statusEffectValues);
    return *this;
}

StatusContainerData StatusContainerData::Combined(const StatusContainerData* otherData) const {
    StatusContainerData result;
    result.statusContainer = statusContainer;
    // The result has its own lists but shares the entries, so adding to the snapshot leaves this
    // record alone, while a changed entry shows in both.
    result.Combine(otherData ? otherData : this);
    return result;
}

void StatusContainerData::Seperate(const StatusContainerData& otherData) {
    // A source that shares a skill with another one removes a single occurrence, and the other's
    // stays in effect.
    for (const auto& skill : otherData.skillStatuses) RemoveOnce(skillStatuses, skill);
    for (const auto& value : otherData.statusValues) RemoveOnce(statusValues, value);
    for (const auto& effect : otherData.statusEffectValues) RemoveOnce(statusEffectValues, effect);
}

void StatusContainerData::TriggerBuff(SkillTriggerType triggerType, StatusContainer* targetStatus,
                                      float baseValue) const {
    // A buff may change the lists while they are walked.
    const std::vector<Ref<SkillStatus>> skills = skillStatuses;
    for (const Ref<SkillStatus>& skill : skills) {
        if (!skill) continue;
        for (ConditionedStats& entry : skill->conditionedStat)
            entry.TriggerBuff(statusContainer.Get(), triggerType, targetStatus, baseValue, false);
    }
}

// Covers the record's own stat values alone; effects and skills do not appear.
std::string StatusContainerData::ShortPrint() const {
    std::string text;
    for (const auto& value : statusValues) {
        text += fmt::format("{} {}\n", StatusValue::DisplayName(value->statusType),
                            StatusValue::SignedValue(value->statusType, value->value));
    }
    return text;
}

std::string StatusContainerData::Print() const {
    std::string text;
    for (const auto& value : statusValues) {
        // The text key is the kind's name with " desc" behind it, such as "attack desc".
        const std::string line = LanguageController::GetText(fmt::format("{} desc", EnumName(value->statusType)));
        if (line.empty()) {
            // A kind without a text falls back to the short form, through a temporary record that
            // holds just this value and brings its own line break.
            text += StatusContainerData{.statusValues = {value}}.ShortPrint();
        } else {
            text += Text::Replace(line, "[value]", StatusValue::SignedValue(value->statusType, value->value)) + "\n";
        }
    }
    for (const auto& effect : statusEffectValues) {
        std::string line = LanguageController::GetText(fmt::format("{} desc", EnumName(effect->statusEffectType)));
        // Unlike a stat value, an effect without a text has no fallback and leaves no line.
        if (line.empty()) continue;
        line = Text::Replace(line, "[value]", Numbers::Format(effect->value, "0%"));
        line = Text::Replace(line, "[chance]", Numbers::Format(effect->chance, "0%"));
        text += Text::Replace(line, "[duration]", Numbers::Format(effect->duration, "0.0")) + "\n";
    }
    for (const Ref<SkillStatus>& skill : skillStatuses) {
        if (skill) text += skill->GetDescription() + "\n";
    }
    return text;
}
