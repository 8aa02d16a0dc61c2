/*
 * Ties a talent node to its table row, to the selected hero's progress and to the skill it gives.
 * OnCreate loads the row once, while levels are read from the progress at every call, so a node
 * holds no level of its own and must be refreshed after a change. The static functions need no
 * node: they work from rows and saved records alone.
 */
#include "progression/talents/TalentDetail.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"

REGISTER_TYPE(TalentDetail);

namespace {

/// Level 1 has the row's own id; the levels above it add their number. A talent not learned gives nothing, even
/// where a record holds it at 0.
Ref<SkillStatus> SkillAt(const TalentData& row, int level) {
    if (level <= 0) return nullptr;
    // For the skill id "fire", level 1 looks up "fire" and level 3 looks up "fire3".
    return SkillStatus::GetSkillStatus(level >= 2 ? fmt::format("{}{}", row.skillStatus, level) : row.skillStatus);
}

}  // namespace

void TalentDetail::Describe(Type<TalentDetail>& type) {
    type.Field("id", &TalentDetail::id);
    type.Field("talentRequirements", &TalentDetail::talentRequirements);
    type.Field("levelCharacterRequired", &TalentDetail::levelCharacterRequired);
    type.Field("button", &TalentDetail::button);
    type.Field("idText", &TalentDetail::idText);
    type.Field("levelText", &TalentDetail::levelText);
    type.Field("locked", &TalentDetail::locked);
}

Ref<SkillStatus> TalentDetail::GetTalentEffect(std::string_view id) {
    const auto row = SHVAsset::Main().GetFromSheet<TalentData>(id);
    return row ? GetTalentEffect(*row, 0) : nullptr;
}

// A level of 0 means "look it up", not "unlearned"; if the hero's level is 0 as well, SkillAt
// returns null.
Ref<SkillStatus> TalentDetail::GetTalentEffect(const TalentData& talentData, int level) {
    if (level == 0) level = CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr(talentData.id);
    return SkillAt(talentData, level);
}

// Walks every hero's record, not just the selected one. Nothing is merged: a shared talent that
// two records hold is added twice, each at its own level. Ids without a row are passed over.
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

// Without a row, MaxLevel stays 0 and the description empty, so the node counts as being at its
// maximum and cannot be upgraded.
void TalentDetail::OnCreate() {
    if (const auto row = SHVAsset::Main().GetFromSheet<TalentData>(id)) {
        talentData = *row;
        skillStatus = SkillAt(*talentData, 1);
    } else {
        Log::Error("Talent data not found: {}", Self().Name());
    }
    Refresh();
}

int TalentDetail::Level() const {
    return CharacterSelect::SelectedCharacterProgress().talentLevels.ValueOr(id);
}

// The hero's level is a hard condition, but one learned node among the requirements is enough.
// Empty references in the list never count as learned, so a list of nothing else keeps the node
// locked.
bool TalentDetail::IsUnlocked() const {
    if (CharacterSelect::SelectedCharacterProgress().level < levelCharacterRequired) return false;
    return talentRequirements.empty() || std::ranges::any_of(talentRequirements, [](const Ref<TalentDetail>& node) {
               return node && node->Level() > 0;
           });
}

void TalentDetail::Refresh() {
    const std::string upper = Text::ToUpper(id);
    Self().SetName(upper);
    // The label names the talent: its row of the language sheet is the id.
    if (idText) idText->SetText(LanguageController::Translate(upper));
    if (levelText) levelText->SetText(fmt::format("{}/{}", Level(), MaxLevel()));
    if (locked) locked->SetActive(!IsUnlocked());
}

std::string TalentDetail::GetDescription(int showNextLevel) const {
    if (!skillStatus) return "";
    const int level = Level();
    const int shown = std::clamp(level + showNextLevel, 0, MaxLevel());
    // One less than the level to describe, with 0 standing for the level 1 skill. At level 3 with
    // one level ahead, k is 3 and the id ends in 4. An unlearned talent shows 0 in the heading yet
    // describes level 1.
    const int k = std::clamp(level + showNextLevel - 1, 0, MaxLevel());
    const Ref<SkillStatus> status =
        k > 0 ? SkillStatus::GetSkillStatus(fmt::format("{}{}", skillStatus->id, k + 1)) : skillStatus;
    std::string text = fmt::format("{} ({}/{})\n---------------------\n",
                                   LanguageController::Translate(skillStatus->Name()), shown, MaxLevel());
    if (status) text += status->GetDescription();
    if (talentData && talentData->shared) {
        text += "\n" + LanguageController::Translate("This effect is shared to all characters.");
    }
    return text;
}
