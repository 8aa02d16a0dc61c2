#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "progression/cards/CardInstance.h"

/// The card store, the resource "Card System": holds the owned cards between a load and a save.
class CardSystem final : public DataAsset {
public:
    static void Describe(Type<CardSystem>& type);
    static CardSystem& Instance();
    /// Reads the definitions and begins to listen to the data hub.
    static void First();

    /// Makes one card of a definition, with a random status. Throws for an unknown id.
    static void AddCard(const std::string& id);

    /// By unique id.
    OrderedMap<std::string, std::shared_ptr<CardInstance>> ownedCards;
    OrderedMap<std::string, Ref<CardStatus>> allCardStatus;

private:
    void LoadCards();
    void SaveCards() const;
    /// Null for a text that names no known card.
    std::shared_ptr<CardInstance> Parse(const std::string& uniqueId, const std::string& text) const;

    /// The ids of the skill statuses that a new card draws from.
    std::vector<std::string> allRandomStatus;
    /// Records that this release cannot read. They go back into the save as they came.
    OrderedMap<std::string, std::string> unreadCards;
};
