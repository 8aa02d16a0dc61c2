#pragma once

#include <string>

#include "platform/assets/DataAsset.h"

class Sprite;

/// The slot that a card is worn in; its number is the index into a hero's `equippedCards`.
enum class CardPosition { head, body, tail };

/// The definition of a card, an asset of the resource folder "Cards".
class CardStatus final : public DataAsset {
public:
    static void Describe(Type<CardStatus>& type);

    Ref<Sprite> GetIconSprite() const { return iconSprite ? iconSprite : fullSprite; }

    /// Also the id of its item.
    std::string id;
    CardPosition position = CardPosition::head;
    Ref<Sprite> fullSprite;
    Ref<Sprite> iconSprite;
};
