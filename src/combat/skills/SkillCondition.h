#pragma once

#include <string>
#include <vector>

#include "combat/weapons/WeaponData.h"
#include "platform/core/types/Type.h"

/// What must hold of a fighter for an entry of a skill to count.
enum class SkillConditionType {
    hpBelow,
    hpAbove,
    weaponType,
    weaponTag,
    closeToFigure,
    notMoving,
    inUltiMode,
    weaponCount,
    enemyCount,
    weaponEquipTag,
    haveStatusEffect
};

/// One condition of a skill's entry, with the values that its type reads.
struct SkillCondition {
    static void Describe(Type<SkillCondition>& type);

    SkillConditionType conditionType = SkillConditionType::hpBelow;
    std::vector<float> values;
    std::vector<std::string> stringValues;
    std::vector<WeaponType> weaponTypes;
};
