/*
 * Holds the two bonuses of a card set and prints them as one text, each under its translated
 * heading.
 */
#include "progression/cards/CardSet.h"

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"

REGISTER_TYPE(CardSet);

void CardSet::Describe(Type<CardSet>& type) {
    type.Field("modifyStatus2", &CardSet::modifyStatus2);
    type.Field("modifyStatus3", &CardSet::modifyStatus3);
}

std::string CardSet::PrintBonuses(CardSet* two, CardSet* three) {
    std::string bonusOfTwo = two ? two->Status2().GetDescription() : "";
    // Strips line breaks around the first bonus so that the headings keep even spacing:
    // "\n\n+10%\n" has first 2 and last 5, which leaves the four characters "+10%". Text without
    // any other character must become empty here, since substr from npos would throw.
    const size_t first = bonusOfTwo.find_first_not_of('\n');
    bonusOfTwo =
        first == std::string::npos ? "" : bonusOfTwo.substr(first, bonusOfTwo.find_last_not_of('\n') - first + 1);
    return LanguageController::GetText("bonus of two") + "\n" + bonusOfTwo + "\n" + LanguageController::GetText("bonus of three") +
           "\n" + (three ? three->Status3().GetDescription() : "");
}
