/*
 * Works out what one owned card is worth and prints its stats as rich text. The definition in
 * `cardStatus` supplies caps, rarity and stat growth, while the instance adds its own level,
 * evolve and exp, so `cardStatus` must be set before these methods are used.
 */
#include "progression/cards/CardInstance.h"

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "platform/core/Numbers.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/ExpCard.h"

int CardInstance::MaxLevel() const {
    return cardStatus->GetMaxLevel(evolve);
}

std::vector<Ref<SkillStatus>> CardInstance::RandomStatuses() const {
    std::vector<Ref<SkillStatus>> skills;
    for (const std::string& status : randomStatus) {
        // An id that is not in the pool is skipped here but stays in `randomStatus`, so it is
        // still written to the save.
        if (const Ref<SkillStatus> skill = CardSystem::Instance().allRandomStatus.ValueOr(status))
            skills.push_back(skill);
    }
    return skills;
}

// Sums the price of the steps already taken. At evolve 1 and level 3 it adds the steps of stage 0,
// then steps 1 and 2 of stage 1, on top of the rarity's share and the current `exp`.
float CardInstance::GetExpGiven() const {
    double total = cardStatus->GetCardRaritySpec().expGiven + exp;
    for (int stage = 0; stage < evolve; ++stage) {
        for (int step = 1; step <= cardStatus->GetMaxLevel(stage); ++step)
            total += ExpCard::CalculateExp(*this, step, stage);
    }
    for (int step = 1; step < level; ++step) total += ExpCard::CalculateExp(*this, step, evolve);
    return static_cast<float>(total);
}

std::string CardInstance::PrintStat(CardStatusType statType, int atLevel) const {
    return "<align=\"right\">" + Numbers::Format(cardStatus->GetBaseStatus(statType, atLevel, evolve), "0.##") +
           "<line-height=100%>\n";
}

std::string CardInstance::PrintBasicStatus(bool withTitle, int atLevel) const {
    if (atLevel == 0) atLevel = level;
    const std::string hp = PrintStat(CardStatusType::hp, atLevel);
    const std::string attack = PrintStat(CardStatusType::attack, atLevel);
    const std::string critical = PrintStat(CardStatusType::criticalRate, atLevel);
    if (!withTitle) return hp + attack + critical;
    // A line height of 0 before the break puts the right-aligned value on the same row as its
    // name. PrintStat restores 100% before its own break, so the next stat moves down a row.
    return "<align=\"left\">" + LanguageController::Translate("HP") + "<line-height=0>\n " + hp +
           "<line-height=0>\n<align=\"left\">" + LanguageController::Translate("Attack") + "\n " + attack +
           "<line-height=0>\n<align=\"left\">" + LanguageController::Translate("CRT") + "<line-height=0>\n " + critical;
}
