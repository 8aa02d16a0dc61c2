/*
 * Describes the columns of the card stat sheet as typed rows, from which
 * CardSystem::CardStatusDataUpdate takes base stats and rarities.
 */
#include "progression/cards/CardStatusData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, CardStatusData::SHEET_NAME, CardStatusData);

void CardStatusData::Describe(Type<CardStatusData>& type) {
    type.Field("id", &CardStatusData::id);
    type.Field("hp", &CardStatusData::hp);
    type.Field("attack", &CardStatusData::attack);
    type.Field("criticalRate", &CardStatusData::criticalRate);
    type.Field("rarity", &CardStatusData::rarity);
}
