/*
 * Registers the sheet "Game Events Data" and works out when an event is open in this version of
 * the game.
 */
#include "liveops/events/GameEventData.h"

#include "data/hub/DataStorage.h"
#include "data/tables/SHVSheetDesc.h"
#include "platform/services/AppSettings.h"

REGISTER_SHEET(main, "Game Events Data", GameEventData);

void GameEventData::Describe(Type<GameEventData>& type) {
    type.Field("id", &GameEventData::id);
    type.Field("name", &GameEventData::name);
    type.Field("stageChapter", &GameEventData::stageChapter);
    type.Field("dailySignIn", &GameEventData::dailySignIn);
    type.Field("imageURL", &GameEventData::imageURL);
    type.Field("version", &GameEventData::version);
    ExpireBase::AddColumns(type, &GameEventData::storedWindow);
}

ExpireBase GameEventData::GetExpireBase() const {
    // Works on a copy, so the stored window stays as it was read. An event that asks for 1.5 in a
    // game at 1.4 gets Max as its start and keeps its other values.
    ExpireBase window = storedWindow;
    if (!version.empty() && DataStorage::IsLaterVersion(version, AppSettings::Version()))
        window.start = DateTime::Max();
    return window;
}
