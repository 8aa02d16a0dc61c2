#include "story/bubbles/BubbleChatData.h"

#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/tables/SHVSheetDesc.h"
#include "platform/core/Text.h"
#include "platform/render/Sprite.h"
#include "platform/scene/StartupHook.h"

REGISTER_SHEET(large, "Bubble Chat Data", BubbleChatData::BubbleChatSheetData);
STARTUP_HOOK(BubbleChatData, Init);

void BubbleChatData::BubbleChatSheetData::Describe(Type<BubbleChatSheetData>& type) {
    type.Field("chatId", &BubbleChatSheetData::chatId);
    type.Field("characterName", &BubbleChatSheetData::characterName);
    type.Field("expression", &BubbleChatSheetData::expression);
}

void BubbleChatData::Init() {
    DataStorage::onSheetUpdate.SubscribeForever(&BubbleChatData::Parse);
}

void BubbleChatData::Parse() {
    // The hub raises the update again once the large tables are parsed; waiting for them here would stall its start.
    if (!SHVAsset::Large().IsReady()) return;
    allBubbleChatData.Clear();
    for (const auto& row : SHVAsset::Large().GetSheet<BubbleChatSheetData>()) {
        row->characterName = Text::ToLower(row->characterName);
        const bool added = allBubbleChatData[row->characterName].chatStructs.Add(
            row->chatId, {.expressionString = row->expression,
                          .message = fmt::format("bubble {} {}", row->characterName, row->chatId)});
        // The first row of a hero and a chat id holds; the rest of the sheet is still read.
        if (!added) Log::Error("Bubble Chat Data repeats {} {}", row->characterName, row->chatId);
    }
}
