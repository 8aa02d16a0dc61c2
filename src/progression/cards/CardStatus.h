#pragma once

#include <array>
#include <string>
#include <vector>

#include "combat/skills/ModifySkillStatus.h"
#include "platform/assets/DataAsset.h"

class CardSet;
class SkillStatus;
class Sprite;

/// The slot that a card is worn in; its number is the index into a hero's `equippedCards`.
enum class CardPosition { head, body, tail };

/// The three stats that a card shows.
enum class CardStatusType { hp, attack, criticalRate };

/// What cards of one rarity give and need.
struct CardRaritySpec {
    static void Describe(Type<CardRaritySpec>& type);

    /// Experience that a card of this rarity gives as material, before what was invested in it.
    float expGiven = 0;
    /// Added to the formula for every level step.
    float expNeeded = 0;
    /// The level cap at the last evolve stage; each stage below lies 5 levels lower.
    int maxLevel = 1;
    /// Evolve stages, the stars.
    int maxEvolve = 0;
    /// The share of the full stats before any growth, then the share gained across each evolve stage.
    std::vector<float> evolveStatPercents;
};

/// The definition of a card, an asset of the resource folder "Cards". Its asset name is the card's name in the card
/// windows.
class CardStatus final : public DataAsset {
public:
    static void Describe(Type<CardStatus>& type);

    Ref<Sprite> GetIconSprite() const { return iconSprite ? iconSprite : fullSprite; }
    /// What its rarity gives and needs; "Beastmark Status" sets the rarity of its item.
    const CardRaritySpec& GetCardRaritySpec() const;
    int MaxEvolve() const { return GetCardRaritySpec().maxEvolve; }
    int GetMaxLevel(int evolve) const;
    /// A stat at a level of an evolve stage: what the finished stages and this level have grown of the full value.
    float GetBaseStatus(CardStatusType type, int level, int evolve) const;
    const SkillStatus& BaseSkill() { return modifiedSkill.GetSkillStatus(); }

    /// Also the id of its item.
    std::string id;
    CardPosition position = CardPosition::head;
    Ref<Sprite> fullSprite;
    Ref<Sprite> iconSprite;
    /// The stats at full growth, by `CardStatusType`, from "Beastmark Status".
    std::array<float, 3> baseStatus{};
    ModifySkillStatus modifiedSkill;
    Ref<CardSet> cardSet;
};
