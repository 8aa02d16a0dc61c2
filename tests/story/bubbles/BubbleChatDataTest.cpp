#include "app/language/LanguageController.h"
#include "story/bubbles/BubbleChatData.h"
#include "support/Game.h"

using BubbleChats = HubTest;

TEST_F(BubbleChats, AreReadByHeroAtTheStartWithTheirTextsAndFaces) {
    const BubbleChatData& vovev = BubbleChatData::allBubbleChatData.At("vovev");
    const BubbleChatData::ChatStruct& pat = vovev.chatStructs.At("pat");
    EXPECT_EQ(pat.message, "bubble vovev pat");
    EXPECT_EQ(pat.expressionString, "shy");
    EXPECT_FALSE(pat.expression);
    EXPECT_EQ(LanguageController::GetText(pat.message), "Hehe, that tickles!");
    EXPECT_EQ(BubbleChatData::allBubbleChatData.size(), 5);
}
