/*
 * Checks when the hub asks the service for its tables and what it does with the answers. The
 * fixture waits for the pull that the hub starts by itself; after that the tests change cells on
 * the service, start a pull and compare the request count or the local sheets.
 */
#include "data/hub/DataStorage.h"
#include "data/tables/SHVAsset.h"
#include "data/tables/SheetData.h"
#include "service/Service.h"
#include "story/ConversationParser.h"
#include "support/Game.h"
#include "support/LogCapture.h"

/// The hub once the pull of its start is over.
class HubPulls : public HubTest {
protected:
    // Without this wait the hub's own pull could still be under way, and a pull started by a test
    // would be ignored.
    HubPulls() {
        game.RunUntil("the first pull", [] { return DataStorage::dataSynced; });
    }

    int Requests() const { return game.GetService().RequestCount("/sheets/getSheets"); }
};

TEST_F(HubPulls, ASecondPullWhileOneIsUnderWayAsksNothing) {
    const int before = Requests();
    // The answer comes in a later frame at the soonest.
    DataStorage::instance->UpdateData();
    DataStorage::instance->UpdateData();
    game.Step(3);
    EXPECT_EQ(Requests(), before + 1);
    DataStorage::instance->UpdateData();
    game.Step(3);
    EXPECT_EQ(Requests(), before + 2);
}

TEST_F(HubPulls, LargeTablesAreAskedForWhenTheMainOnesNameALaterVersion) {
    SheetStore& sheets = game.GetService().Sheets();
    // The version in the main tables announces the change, and the one in the large tables shows
    // that they really arrived.
    sheets.SetCell("main", "Sheet Data", "0", "versionBigData", "1.0.1");
    sheets.SetCell("large", "Sheet Data", "0", "versionBigData", "1.0.1");
    // Parsing first sets isParsed, so the check at the end proves that new large tables reset it.
    ConversationParser::Parse();
    DataStorage::instance->UpdateData();
    game.Run(1);
    EXPECT_EQ(SHVAsset::Large().GetFromSheet<SheetData>("0")->versionBigData, "1.0.1");
    EXPECT_FALSE(ConversationParser::isParsed);
}

TEST_F(HubPulls, AFailedPullOfTheLargeTablesKeepsThemAndSaysNoMore) {
    game.GetService().Sheets().SetCell("large", "Sheet Data", "0", "versionBigData", "1.0.1");
    game.GetService().SetFault(Service::Fault::fail, "/sheets");
    game.errors.Expect("FetchSheet : Server returned");
    LogCapture log;
    DataStorage::instance->UpdateBigData();
    game.Run(1);
    // The service already holds 1.0.1, so the old number shows that the failed pull left the local
    // tables alone.
    EXPECT_EQ(SHVAsset::Large().GetFromSheet<SheetData>("0")->versionBigData, "1.0.0");
    EXPECT_EQ(log.messages.size(), 1);
}
