#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/talents/TalentData.h"

class Button;
class Label;
class SkillStatus;

/// One node of a talent tree, and the skills that learned talents give a hero in a fight.
class TalentDetail final : public Component {
public:
    static void Describe(Type<TalentDetail>& type);

    /// The selected hero's skill of that talent at her level of it; none for a talent without a row or a skill.
    static Ref<SkillStatus> GetTalentEffect(std::string_view id);
    /// The row's skill at `level`; 0 takes the selected hero's level of it.
    static Ref<SkillStatus> GetTalentEffect(const TalentData& talentData, int level);
    /// The shared talents that any hero of the save has learned, each at that hero's level.
    static std::vector<Ref<SkillStatus>> GetSharedTalentEffects();

    /// The selected hero's level of this talent.
    int Level() const;
    int MaxLevel() const { return talentData ? talentData->maxLevel : 0; }
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    /// The hero has the level it needs, and it needs no other node or one of them is learned.
    bool IsUnlocked() const;
    const std::optional<TalentData>& Data() const { return talentData; }

    void Refresh();
    /// Its name, its level `showNextLevel` levels ahead, and what it does then.
    std::string GetDescription(int showNextLevel) const;

    std::string id;
    std::vector<Ref<TalentDetail>> talentRequirements;
    int levelCharacterRequired = 10;
    Ref<Button> button;
    Ref<Label> idText;
    Ref<Label> levelText;
    /// Shown while it is locked.
    Ref<SceneObject> locked;

private:
    void OnCreate() override;

    std::optional<TalentData> talentData;
    /// That of level 1.
    Ref<SkillStatus> skillStatus;
};
