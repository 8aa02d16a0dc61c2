#pragma once

#include <string>
#include <vector>

#include "combat/skills/SkillCondition.h"
#include "combat/stats/StatusContainerData.h"
#include "combat/stats/StatusEffectValue.h"
#include "platform/core/Event.h"
#include "platform/core/types/Type.h"

class AudioClip;
class StatusContainer;

/// The event that fires an entry of a skill; `none` makes it a passive one.
enum class SkillTriggerType { none, afterDodge, changeWeapon, damaged, attack, hit };

/// An entry of a skill: what it adds while its conditions hold, and what it does when its trigger comes.
struct ConditionedStats {
    static void Describe(Type<ConditionedStats>& type);

    /// Whether the conditions hold for the owner and the target conditions for the target. A passive entry whose
    /// conditions hold fires on the spot, unless it is already firing for that owner: a buff or an action that asks
    /// for a total again then counts the entry without firing it once more.
    bool CheckCondition(StatusContainer* statusContainer, StatusContainer* targetStatus);
    /// Fires the entry when the event is its trigger, its conditions hold (or were `conditionChecked`) and the stage
    /// has run for more than a second: the buffs go to the owner, then the action runs.
    void TriggerBuff(StatusContainer* statusContainer, SkillTriggerType triggerType, StatusContainer* targetStatus,
                     float baseValue, bool conditionChecked);
    /// The conditions, the trigger and the data in words; empty when a condition has no words.
    std::string GetDescription() const;

    /// All must hold for the owner.
    std::vector<SkillCondition> conditions;
    /// All must hold for the target; then the entry needs one.
    std::vector<SkillCondition> targetConditions;
    /// Counted while the conditions hold.
    StatusContainerData data;
    SkillTriggerType skillTrigger = SkillTriggerType::none;
    /// Applied to the owner when the entry fires.
    std::vector<std::shared_ptr<StatusEffectValue>> buffs;
    /// Run when the entry fires, with the owner and the target.
    Event<Ref<StatusContainer>, Ref<StatusContainer>> triggerAction;
    Ref<AudioClip> triggerSFX;
    /// Writes what the weapon tags that it counts say.
    bool log = false;

private:
    static bool CheckList(const std::vector<SkillCondition>& list, StatusContainer& container, bool log);
};
