/*
 * Checks the record that carries a fighter's bonuses, from its text form to its totals and printed
 * forms. Text is split at commas into entries and at semicolons into fields, and each entry lands
 * in one of three lists: values, effects or skills. Records are then merged and taken apart by the
 * identity of their shared entries, so equal numbers from different sources stay distinct. Two
 * printed forms are covered, a short one for values and a full one that adds effects and skills.
 */
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainer.h"
#include "support/Game.h"

using StatText = BareGameTest;

namespace {

// value() throws when the parser returns no record, so a test of that outcome has to call
// ParseStatusData itself.
StatusContainerData Parse(std::string_view text) {
    return StatusContainer::ParseStatusData(text).value();
}

std::shared_ptr<StatusValue> Value(StatusType type, float value) {
    return std::make_shared<StatusValue>(type, value);
}

}  // namespace

TEST_F(StatText, EntriesBecomeSkillsValuesAndEffects) {
    // The five entries cover each form: a value, an effect with chance, value and duration, a bare
    // skill id, a name with stray spaces and a capital, and a kind given by number.
    const StatusContainerData data = Parse("attack;0.1,burn;0.3;0.05;3,set_paw, Defense ;0.2,2;0.5");
    ASSERT_EQ(data.statusValues.size(), 3);
    EXPECT_EQ(data.statusValues[0]->statusType, StatusType::attack);
    EXPECT_FLOAT_EQ(data.statusValues[0]->value, 0.1f);
    EXPECT_EQ(data.statusValues[1]->statusType, StatusType::defense);
    EXPECT_EQ(data.statusValues[2]->statusType, StatusType::attack) << "a number is the kind's position";
    ASSERT_EQ(data.statusEffectValues.size(), 1);
    const StatusEffectValue& burn = *data.statusEffectValues[0];
    EXPECT_EQ(burn.statusEffectType, StatusEffectType::burn);
    EXPECT_FLOAT_EQ(burn.chance, 0.3f);
    EXPECT_FLOAT_EQ(burn.value, 0.05f);
    EXPECT_FLOAT_EQ(burn.duration, 3);
    EXPECT_TRUE(burn.id.empty());
    ASSERT_EQ(data.skillStatuses.size(), 1);
    EXPECT_EQ(data.skillStatuses[0]->id, "set_paw");
}

TEST_F(StatText, MissingAndBadFieldsReadAsZero) {
    // The cases cover a name in capitals, a missing number, text that is not a number, and a
    // negative value, which keeps its sign.
    for (const auto& [text, kind, value] : {std::tuple{"ATTACK;0.1", StatusType::attack, 0.1f},
                                            {"attack", StatusType::attack, 0.0f},
                                            {"attack;abc", StatusType::attack, 0.0f},
                                            {"criticalrate;-0.2", StatusType::criticalRate, -0.2f}}) {
        const StatusContainerData data = Parse(text);
        ASSERT_EQ(data.statusValues.size(), 1) << text;
        EXPECT_EQ(data.statusValues[0]->statusType, kind) << text;
        EXPECT_FLOAT_EQ(data.statusValues[0]->value, value) << text;
    }
    // Just the chance is given, so the duration falls back to 0.
    const StatusContainerData burn = Parse("burn;1");
    EXPECT_FLOAT_EQ(burn.statusEffectValues.at(0)->chance, 1);
    EXPECT_FLOAT_EQ(burn.statusEffectValues.at(0)->duration, 0);
    EXPECT_FALSE(StatusContainer::ParseStatusData(""));
}

TEST_F(StatText, UnknownNamesAreLoggedAndTheRestCounts) {
    game.errors.Expect("Unregistered status: lazer");
    // This second message, with no name after the colon, comes from the blank entry between the
    // two commas.
    game.errors.Expect("Unregistered status:");
    const StatusContainerData data = Parse("lazer;1,,attack;0.3");
    EXPECT_FLOAT_EQ(data.GetTotalValue(StatusType::attack), 0.3f);
}

TEST_F(StatText, TotalsSumAndOnlyDefenseIsCapped) {
    // 0.5 + 0.5 would be 1, but defense stops at 0.85.
    EXPECT_FLOAT_EQ(Parse("defense;0.5,defense;0.5").GetTotalValue(StatusType::defense), 0.85f);
    // -0.5 + 0.3 = -0.2: a total may go below zero.
    EXPECT_FLOAT_EQ(Parse("attack;-0.5,attack;0.3").GetTotalValue(StatusType::attack), -0.2f);
    EXPECT_FLOAT_EQ(Parse("hpConst;500,hpConst;250").GetTotalValue(StatusType::hpConst), 750);
    EXPECT_FLOAT_EQ(Parse("attack;1").GetTotalValue(StatusType::hp), 0);
}

TEST_F(StatText, CombiningSharesEntriesAndSeparatingTakesOutExactlyThoseOnes) {
    StatusContainerData fighter = Parse("attack;0.1");
    const StatusContainerData weapon = Parse("attack;0.2,set_paw,burn;1;0.1;2");
    const StatusContainerData card = Parse("set_paw,attack;0.2");
    // Combine returns the record itself, so calls can be chained, and the order fixes the
    // positions: the fighter's own value is at 0, the card's at 1 and the weapon's at 2.
    fighter.Combine(&card).Combine(&weapon);
    EXPECT_EQ(fighter.statusValues[2], weapon.statusValues[0]) << "the same object, not a copy";
    EXPECT_EQ(fighter.skillStatuses.size(), 2);

    // The card and the weapon both give attack 0.2. Comparing by value could take out the card's
    // entry, while comparing pointers takes out the weapon's.
    fighter.Seperate(weapon);
    ASSERT_EQ(fighter.statusValues.size(), 2);
    EXPECT_EQ(fighter.statusValues[1], card.statusValues[0]) << "an equal value of another source stays";
    EXPECT_EQ(fighter.skillStatuses.size(), 1) << "one occurrence of a skill listed twice goes";
    EXPECT_TRUE(fighter.statusEffectValues.empty());

    fighter.Seperate(weapon);
    EXPECT_EQ(fighter.statusValues.size(), 2) << "entries that are not there are ignored";
    fighter.Seperate(card);
    EXPECT_FLOAT_EQ(fighter.GetTotalValue(StatusType::attack), 0.1f);
}

TEST_F(StatText, ANewRecordHoldsOthersEntriesOrASnapshot) {
    StatusContainerData fighter = Parse("attack;0.1");
    const StatusContainerData weapon = Parse("hp;0.2");
    // The result holds the weapon's entries alone, without the fighter's own attack. Comparing the
    // lists compares pointers, so these are the same objects.
    const StatusContainerData combined = fighter.Combined(&weapon);
    EXPECT_EQ(combined.statusValues, weapon.statusValues);
    // With null, the new record takes the fighter's current entries in a list of its own, which a
    // later push_back does not reach.
    const StatusContainerData snapshot = fighter.Combined(nullptr);
    fighter.statusValues.push_back(Value(StatusType::hp, 1));
    EXPECT_EQ(snapshot.statusValues.size(), 1);
    EXPECT_EQ(fighter.statusValues.size(), 2) << "a new record leaves this one alone";
}

TEST_F(StatText, TheShortFormNamesSignsAndScalesEachValue) {
    StatusContainerData data;
    // The values are picked for their formats: a share prints as a percentage, -0.125 keeps its
    // half as -12.5%, zero has no sign, and range and second chance print as plain numbers.
    data.statusValues = {Value(StatusType::criticalRate, 0.15f), Value(StatusType::range, 2),
                         Value(StatusType::movementSpeed, -0.125f), Value(StatusType::attackByAmmo, 0),
                         Value(StatusType::secondChance, 1)};
    // The burn is added to show that the short form leaves effects out.
    data.statusEffectValues = Parse("burn;1;1;1").statusEffectValues;
    EXPECT_EQ(data.ShortPrint(),
              "Critical Rate +15%\nRange +2\nMovement Speed -12.5%\nAttack By Ammo 0%\nSecond Chance +1\n");
    EXPECT_EQ(StatusContainerData().ShortPrint(), "");
}

TEST_F(StatText, TheFullFormSpeaksTheLanguageForValuesEffectsAndSkills) {
    const StatusContainerData data = Parse("attack;0.15,range;2,burn;0.3;0.05;3,talent_keen_eye");
    // Values come first, then effects, then skills, each closed by a line break. The burn's 0.3,
    // 0.05 and 3 turn into 30%, 5% and 3.0 s.
    EXPECT_EQ(data.Print(),
              "Attack +15%\nRange +2\n30% chance to burn for 3.0 s: 5% of the hit each second\n"
              "Critical chance +3% and critical damage +10%\n");
}
