/*
 * Checks how skills are looked up by id, read and changed through textual field paths, and derived
 * for card sets. The tests compare the numbers in a skill's first entry directly, so no fighter is
 * needed.
 */
#include "combat/skills/SkillStatus.h"
#include "data/hub/GlobalReferences.h"
#include "progression/cards/CardSet.h"
#include "support/Game.h"

using Skills = BareGameTest;

namespace {

// at(0) throws if the skill has no entries, so a broken asset fails the test instead of reading
// past the end.
float FirstEntryTotal(const SkillStatus& skill, StatusType statusType) {
    return skill.conditionedStat.at(0).data.GetTotalValue(statusType);
}

}  // namespace

TEST_F(Skills, AreFoundByTheirIds) {
    ASSERT_TRUE(SkillStatus::GetSkillStatus("set_paw"));
    EXPECT_EQ(SkillStatus::GetSkillStatus("set_claw")->id, "set_claw");
    // "attack" names a kind of status, not a skill, so the lookup gives null.
    EXPECT_FALSE(SkillStatus::GetSkillStatus("attack"));
}

TEST_F(Skills, AFieldPathReadsAndSetsANumber) {
    SkillStatus& paw = *SkillStatus::GetSkillStatus("set_paw");
    EXPECT_EQ(paw.GetSetField("conditionedStat[0].data.statusValues[1].statusType"), "defense");
    // With "=" the call stores the new number and returns the old one as text.
    EXPECT_EQ(paw.GetSetField("conditionedStat[0].data.statusValues[0].value=0.5"), "0.05");
    EXPECT_FLOAT_EQ(FirstEntryTotal(paw, StatusType::hp), 0.5f);
    EXPECT_THROW(paw.GetSetField("conditionedStat[3].data"), std::out_of_range);
    // These fail for different reasons: an unknown field, an index that is not a number, a path
    // that stops at a whole record, a write to a kind, and a step into a string.
    for (const char* wrong : {"conditionedStat[0].dat", "conditionedStat[x].data", "conditionedStat[0].data",
                              "conditionedStat[0].data.statusValues[0].statusType=1", "id.length"}) {
        EXPECT_THROW(paw.GetSetField(wrong), std::invalid_argument) << wrong;
    }
}

TEST_F(Skills, ACardSetDerivesItsThreeCardBonusAndLeavesTheBaseAlone) {
    ASSERT_GE(GlobalReferences::Instance().cardSets.size(), 4);
    for (const Ref<CardSet>& set : GlobalReferences::Instance().cardSets) {
        const SkillStatus& two = set->Status2();
        const SkillStatus& three = set->Status3();
        EXPECT_EQ(&set->Status3(), &three) << "made once";
        // The base is read after both bonuses exist. If the doubling had been written into it,
        // three cards would equal it instead of being twice as much: a base of 0.05 must give 0.05
        // for two cards and 0.1 for three.
        const auto& base = *set->modifyStatus3.baseSkill;
        for (const StatusType kind : {StatusType::hp, StatusType::attack, StatusType::defense, StatusType::criticalRate,
                                      StatusType::criticalDamage, StatusType::pickableHealing}) {
            EXPECT_FLOAT_EQ(FirstEntryTotal(two, kind), FirstEntryTotal(base, kind)) << set->Name();
            EXPECT_FLOAT_EQ(FirstEntryTotal(three, kind), 2 * FirstEntryTotal(base, kind)) << set->Name();
        }
    }
}
