#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

class SkillStatus;
struct TalentData;

/// The skills that learned talents give a hero in a fight.
class TalentDetail final {
public:
    /// The selected hero's skill of that talent at her level of it; none for a talent without a row or a skill.
    static Ref<SkillStatus> GetTalentEffect(std::string_view id);
    /// The row's skill at `level`; 0 takes the selected hero's level of it.
    static Ref<SkillStatus> GetTalentEffect(const TalentData& talentData, int level);
    /// The shared talents that any hero of the save has learned, each at that hero's level.
    static std::vector<Ref<SkillStatus>> GetSharedTalentEffects();
};
