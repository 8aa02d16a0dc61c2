#pragma once

#include <vector>

#include "combat/skills/SkillCondition.h"
#include "combat/stats/StatusContainerData.h"
#include "combat/stats/StatusEffectValue.h"
#include "platform/core/types/Type.h"

class AudioClip;

/// The event that fires an entry of a skill; `none` makes it a passive one.
enum class SkillTriggerType { none, afterDodge, changeWeapon, damaged, attack, hit };

/// An entry of a skill: what it adds while its conditions hold, and what it does when its trigger comes.
struct ConditionedStats {
    static void Describe(Type<ConditionedStats>& type);

    /// All must hold for the owner.
    std::vector<SkillCondition> conditions;
    /// All must hold for the target; then the entry needs one.
    std::vector<SkillCondition> targetConditions;
    /// Counted while the conditions hold.
    StatusContainerData data;
    SkillTriggerType skillTrigger = SkillTriggerType::none;
    /// Applied to the owner when the entry fires.
    std::vector<StatusEffectValue> buffs;
    Ref<AudioClip> triggerSFX;
    /// Writes what the weapon tags that it counts say.
    bool log = false;
};
