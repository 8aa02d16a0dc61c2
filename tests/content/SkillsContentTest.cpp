/*
 * Checks the skill assets and the skill enums against the texts and against each other. The tests
 * load all SkillStatus assets or walk an enum, build the text key for each entry and expect words
 * under it. The last one turns the question round and asks whether the skills use every condition
 * and trigger that the enums offer.
 */
#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "platform/core/EnumNames.h"
#include "support/Game.h"

using Content = BareGameTest;

TEST_F(Content, EverySkillHasItsWordsAndOnlyTalentLevelsEndInADigit) {
    const auto skills = Resources::LoadAll<SkillStatus>("Skill Status");
    ASSERT_FALSE(skills.empty());
    for (const Ref<SkillStatus>& skill : skills) {
        const std::string& id = skill->id;
        ASSERT_FALSE(id.empty()) << skill->Name();
        std::string base = id;
        // A final digit marks a level of a talent: an id "guard3" is level 3 of "guard", and its
        // name is looked up under the base.
        if (std::isdigit(static_cast<unsigned char>(id.back()))) {
            base.pop_back();
            EXPECT_NE(id.back(), '1') << id << ": level 1 has the base id, and levels go up to 9";
            EXPECT_NE(id.back(), '0') << id;
            // Only one digit may be a level: "guard12" leaves "guard1", which still ends in a
            // digit and fails.
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(base.back()))) << id;
            EXPECT_TRUE(SkillStatus::GetSkillStatus(base)) << id << " is a level of no skill";
        }
        // All levels of a talent share one name text, while the description below is asked of each
        // level itself.
        EXPECT_FALSE(LanguageController::GetText("skill_stat " + base).empty()) << id;
        EXPECT_FALSE(skill->GetDescription().empty()) << id;
        // A brace left in the finished description means that a placeholder was not filled in.
        EXPECT_EQ(skill->GetDescription().find('{'), std::string::npos) << id << ": " << skill->GetDescription();
    }
}

TEST_F(Content, EveryConditionTriggerStatAndEffectHasWords) {
    for (const SkillConditionType condition : EnumValues<SkillConditionType>())
        EXPECT_FALSE(LanguageController::GetText(fmt::format("cond {}", EnumName(condition))).empty());
    for (const SkillTriggerType trigger : EnumValues<SkillTriggerType>()) {
        // The value none needs no words, since it names no trigger.
        if (trigger != SkillTriggerType::none)
            EXPECT_FALSE(LanguageController::GetText(fmt::format("trigger {}", EnumName(trigger))).empty());
    }
    for (const StatusType stat : EnumValues<StatusType>())
        EXPECT_FALSE(LanguageController::GetText(fmt::format("{} desc", EnumName(stat))).empty());
    for (const StatusEffectType effect : EnumValues<StatusEffectType>())
        EXPECT_FALSE(LanguageController::GetText(fmt::format("{} desc", EnumName(effect))).empty());
}

TEST_F(Content, TheSkillsCoverEveryConditionAndTrigger) {
    std::set<SkillConditionType> conditions;
    std::set<SkillTriggerType> triggers;
    for (const Ref<SkillStatus>& skill : Resources::LoadAll<SkillStatus>("Skill Status")) {
        for (const ConditionedStats& entry : skill->conditionedStat) {
            triggers.insert(entry.skillTrigger);
            // Conditions on the skill's owner side and on the target count alike, so a type used
            // in either list is covered.
            for (const auto* list : {&entry.conditions, &entry.targetConditions}) {
                for (const SkillCondition& condition : *list) conditions.insert(condition.conditionType);
            }
        }
    }
    // A set holds each type once, so equal sizes mean that no named value is left out.
    EXPECT_EQ(conditions.size(), enumNames<SkillConditionType>.size());
    // Unlike the test of the words, this count includes none, so some entry must have no trigger.
    EXPECT_EQ(triggers.size(), enumNames<SkillTriggerType>.size());
}
