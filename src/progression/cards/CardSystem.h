#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "progression/cards/CardInstance.h"
#include "progression/cards/CardStatus.h"

class SkillStatus;

/// The card store, the resource "Card System": the definitions, the pool of random statuses, a spec for each rarity,
/// and the owned cards between a load and a save.
class CardSystem final : public DataAsset {
public:
    static void Describe(Type<CardSystem>& type);
    static CardSystem& Instance();
    /// Reads the definitions and begins to listen to the data hub.
    static void First();

    /// Makes one card of a definition, with a random status. Logs an unknown id and makes nothing.
    static void AddCard(const std::string& id);
    /// Forgets an owned card; what the heroes wear is left as it is.
    static void RemoveCard(const std::string& uniqueItemId);
    /// Takes the basic stats and the rarities of the cards from "Beastmark Status".
    static void CardStatusDataUpdate();

    /// By unique id.
    OrderedMap<std::string, std::shared_ptr<CardInstance>> ownedCards;
    OrderedMap<std::string, Ref<CardStatus>> allCardStatus;
    /// By the value of `Rarity`.
    std::array<CardRaritySpec, 5> cardRaritySpecs;
    /// The pool that a new card draws its status from, by id.
    OrderedMap<std::string, Ref<SkillStatus>> allRandomStatus;

private:
    void Init();
    void LoadCards();
    void SaveCards() const;
    /// Null for a text that names no known card.
    std::shared_ptr<CardInstance> Parse(const std::string& uniqueId, const std::string& text) const;

    std::vector<Ref<SkillStatus>> _allRandomStatus;
    /// Records that this release cannot read. They go back into the save as they came.
    OrderedMap<std::string, std::string> unreadCards;
};
