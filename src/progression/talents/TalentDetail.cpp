#include "progression/talents/TalentDetail.h"

#include <fmt/format.h>

#include "combat/skills/SkillStatus.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/talents/TalentData.h"

namespace {

/// Level 1 has the row's own id; the levels above it add their number.
Ref<SkillStatus> SkillAt(const TalentData& row, int level) {
    return SkillStatus::GetSkillStatus(level >= 2 ? fmt::format("{}{}", row.skillStatus, level) : row.skillStatus);
}

}  // namespace

Ref<SkillStatus> TalentDetail::GetTalentEffect(std::string_view id) {
    const auto row = SHVAsset::Main().GetFromSheet<TalentData>(id);
    return row ? GetTalentEffect(*row, 0) : nullptr;
}

Ref<SkillStatus> TalentDetail::GetTalentEffect(const TalentData& talentData, int level) {
    if (level == 0) level = CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr(talentData.id);
    return SkillAt(talentData, level);
}

std::vector<Ref<SkillStatus>> TalentDetail::GetSharedTalentEffects() {
    std::vector<Ref<SkillStatus>> skills;
    if (!DataStorage::currentData) return skills;
    for (const auto& [name, record] : DataStorage::currentData->charactersProgress) {
        for (const auto& [id, level] : record.talentLevels) {
            const auto row = SHVAsset::Main().GetFromSheet<TalentData>(id);
            if (!row || !row->shared) continue;
            if (const Ref<SkillStatus> skill = SkillAt(*row, level)) skills.push_back(skill);
        }
    }
    return skills;
}
