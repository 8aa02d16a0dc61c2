/*
 * Derives a card's level caps and stats from its rarity and evolve stage. The rarity belongs to
 * the inventory item with the same id, so every lookup goes through GetCardRaritySpec and follows
 * a change of that item at once.
 */
#include "progression/cards/CardStatus.h"

#include "platform/render/Sprite.h"
#include "progression/cards/CardSet.h"
#include "progression/cards/CardSystem.h"
#include "progression/inventory/Inventory.h"

REGISTER_TYPE(CardStatus);

namespace {

/// Levels that each evolve stage below the last gives up.
constexpr int levelsPerStage = 5;

}  // namespace

void CardRaritySpec::Describe(Type<CardRaritySpec>& type) {
    type.Field("expGiven", &CardRaritySpec::expGiven);
    type.Field("expNeeded", &CardRaritySpec::expNeeded);
    type.Field("maxLevel", &CardRaritySpec::maxLevel);
    type.Field("maxEvolve", &CardRaritySpec::maxEvolve);
    type.Field("evolveStatPercents", &CardRaritySpec::evolveStatPercents);
}

void CardStatus::Describe(Type<CardStatus>& type) {
    type.Field("id", &CardStatus::id);
    type.Field("position", &CardStatus::position);
    type.Field("fullSprite", &CardStatus::fullSprite);
    type.Field("iconSprite", &CardStatus::iconSprite);
    type.Field("modifiedSkill", &CardStatus::modifiedSkill);
    type.Field("cardSet", &CardStatus::cardSet);
}

// Needs an item under the card's id. A rarity beyond the spec array makes `at` throw.
const CardRaritySpec& CardStatus::GetCardRaritySpec() const {
    const Rarity rarity = Inventory::GetItem(id)->itemData->rarity;
    return CardSystem::Instance().cardRaritySpecs.at(static_cast<size_t>(rarity));
}

int CardStatus::GetMaxLevel(int evolve) const {
    const CardRaritySpec& spec = GetCardRaritySpec();
    // With a maxLevel of 40 and a maxEvolve of 4, stage 0 ends at 20 and stage 4 at 40.
    return spec.maxLevel - (spec.maxEvolve - evolve) * levelsPerStage;
}

float CardStatus::GetBaseStatus(CardStatusType type, int level, int evolve) const {
    const std::vector<float>& percents = GetCardRaritySpec().evolveStatPercents;
    float multiplier = percents.empty() ? 0 : percents[0];
    for (int stage = 0; stage <= evolve; ++stage) {
        const int cap = GetMaxLevel(stage);
        const int levels = stage < evolve ? cap : level;
        const auto entry = static_cast<size_t>(stage) + 1;
        // A stage without an entry gets all that is still missing, so reaching its cap brings the
        // stat to its full value.
        const float share = entry < percents.size() ? percents[entry] : 1 - multiplier;
        multiplier += share * static_cast<float>(levels) / static_cast<float>(cap);
    }
    return multiplier * baseStatus.at(static_cast<size_t>(type));
}
