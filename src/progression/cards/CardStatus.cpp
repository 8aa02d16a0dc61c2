#include "progression/cards/CardStatus.h"

#include "platform/render/Sprite.h"

REGISTER_TYPE(CardStatus);

void CardStatus::Describe(Type<CardStatus>& type) {
    type.Field("id", &CardStatus::id);
    type.Field("position", &CardStatus::position);
    type.Field("fullSprite", &CardStatus::fullSprite);
    type.Field("iconSprite", &CardStatus::iconSprite);
}
