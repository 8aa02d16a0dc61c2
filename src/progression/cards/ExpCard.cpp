/*
 * Lets the shared experience logic of ExpBase work on one owned card, with no level or experience
 * of its own: the overrides read and write the bound CardInstance directly.
 */
#include "progression/cards/ExpCard.h"

#include "data/hub/DataStorage.h"
#include "data/tables/FormulaData.h"
#include "platform/core/Numbers.h"
#include "progression/cards/CardInstance.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"

REGISTER_TYPE(ExpCard);

namespace {

/// What a step costs while there are no tables to ask.
constexpr int unreachable = 99999999;

}  // namespace

void ExpCard::Describe(Type<ExpCard>& type) {
    type.Base<ExpBase>();
}

// Adds the rarity's flat amount to the "expCard" formula and truncates only the sum, so a formula
// value of 120.7 with 50 for the rarity gives 170.
int ExpCard::CalculateExp(const CardInstance& card, int levelIndex, int evolveIndex) {
    if (evolveIndex == -1) evolveIndex = card.evolve;
    if (!DataStorage::instance) return unreachable;
    const double formula = FormulaData::GetCustomFormulaValue(
        "expCard", {{"lv", static_cast<double>(levelIndex)}, {"evolve", static_cast<double>(evolveIndex)}});
    return TruncateToInt(formula + card.cardStatus->GetCardRaritySpec().expNeeded);
}

void ExpCard::SetCard(const std::string& id) {
    card = CardSystem::Instance().ownedCards.ValueOr(id);
    SetVisualExp(0);
}

// The base start runs only if SetCard has bound a card by then.
void ExpCard::OnStart() {
    if (card) ExpBase::OnStart();
}

float ExpCard::UsedExp() const {
    return card ? card->exp : 0;
}

void ExpCard::SetUsedExp(float value) {
    if (card) card->exp = value;
}

// One rather than zero without a card, so that a ratio to it stays finite.
float ExpCard::UsedExpNeeded(int level) const {
    return card ? static_cast<float>(CalculateExp(*card, level)) : 1;
}

int ExpCard::UsedLevel() const {
    return card ? card->level : 1;
}

void ExpCard::SetUsedLevel(int value) {
    if (card) card->level = value;
}

int ExpCard::MaxLevel() const {
    return card ? card->MaxLevel() : 1;
}
