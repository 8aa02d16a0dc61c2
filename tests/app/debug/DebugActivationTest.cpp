/*
 * Tests who counts as a tester and what that changes: the conversation sheet named in a player's
 * record is used for testers only. Both tests switch players by writing the id into the current
 * data.
 */
#include "app/debug/DebugActivation.h"
#include "data/hub/DataStorage.h"
#include "story/ConversationParser.h"
#include "support/Game.h"

using Testers = HubTest;

TEST_F(Testers, AreThePlayersListedInTheTesterMails) {
    const std::pair<const char*, bool> players[] = {
        {"", false}, {"7C1D3F5A9E204B68", true}, {"2B8E6A0C4D1F9357", true}, {"2B8E6A0C", false}};
    for (const auto& [id, isTester] : players) {
        DataStorage::currentData->playfabId = id;
        EXPECT_EQ(DebugActivation::CheckTester(), isTester) << id;
    }
    DebugActivation::forceNotTester = true;
    EXPECT_FALSE(DebugActivation::CheckTester());
}

TEST_F(Testers, ReadTheConversationsFromTheSheetThatTheirRecordNames) {
    const std::string carried = ConversationParser::SheetName();
    DataStorage::currentData->conversationSheetName = "Draft";
    DataStorage::Save();
    // The sheet is checked after saving and loading, so the name has to survive in the record.
    // This player is not a tester, and the sheet stays as it was.
    ASSERT_TRUE(DataStorage::Load());
    EXPECT_EQ(ConversationParser::SheetName(), carried);

    DataStorage::currentData->playfabId = "2B8E6A0C4D1F9357";
    DataStorage::Save();
    ASSERT_TRUE(DataStorage::Load());
    // The record still names "Draft"; only the id has changed.
    EXPECT_EQ(ConversationParser::SheetName(), "Draft");
}
