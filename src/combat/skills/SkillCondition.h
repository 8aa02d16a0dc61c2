#pragma once

#include <string>
#include <vector>

#include "combat/weapons/WeaponData.h"
#include "platform/core/types/Type.h"

class StatusContainer;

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

    /// Tests the condition on a fighter that holds a current weapon.
    bool Holds(StatusContainer& container, bool log) const;

    SkillConditionType conditionType = SkillConditionType::hpBelow;
    std::vector<float> values;
    std::vector<std::string> stringValues;
    std::vector<WeaponType> weaponTypes;

private:
    float Value(size_t index) const { return index < values.size() ? values[index] : 0; }
    std::string_view Word() const { return stringValues.empty() ? std::string_view() : stringValues[0]; }
};
