/*
 * Drives the download of extra content from the first question to the final answer, against a game
 * service whose faults the tests choose. `Ask` starts a request and its callback appends each
 * reported status to `outcomes`, so the order of that list is part of what is checked. In between,
 * the tests tap through the dialogs as a player would. They then compare the outcomes with the
 * files left in the data folder and with the number of requests the service counted. The last test
 * instead listens to the log lines that a debug menu button produces.
 */
#include <csignal>

#include <sys/resource.h>

#include "app/remote/RemoteContentManager.h"
#include "platform/net/Http.h"
#include "platform/storage/DataFolder.h"
#include "service/Service.h"
#include "support/Game.h"
#include "support/TestContent.h"

using RemoteContent::Status;

namespace {

class Remote : public testing::Test {
protected:
    Remote() { game.AwaitData(); }

    /// Asks as the way into the menu does, and notes what comes back.
    void Ask() {
        RemoteContentManager::instance->Confirmation([this](Status status) { outcomes.push_back(status); });
    }

    Game game{Game::NoScene()};
    std::vector<Status> outcomes;
};

}  // namespace

TEST(RemoteSize, IsShownInTheLargestUnitWithAtMostTwoDecimals) {
    // Units step by 1000, not 1024, and trailing zeros are dropped: 1'234'567 / 1'000'000 =
    // 1.234567 becomes "1.23 MB", while 2'000'000 is plain "2 MB". 912'000 stays in KB because it
    // has not reached a million.
    const std::vector<std::pair<int64_t, std::string>> cases{
        {0, "0 B"},          {999, "999 B"},         {1'000, "1 KB"},        {912'000, "912 KB"}, {1'500'000, "1.5 MB"},
        {2'000'000, "2 MB"}, {1'234'567, "1.23 MB"}, {3'000'000'000, "3 GB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(RemoteContentManager::SizeText(bytes), text) << bytes;
}

TEST_F(Remote, AnInstallThatLacksNothingGoesOnAtOnceOnlineAndOffline) {
    Ask();
    game.Run(1);
    EXPECT_FALSE(game.Sees("Download asset"));
    // With nothing to fetch, an unreachable content service must not turn the answer into a
    // failure, so the second request reports the same status as the first.
    game.GetService().SetFault(Service::Fault::down, "/content/");
    Ask();
    game.Run(1);
    EXPECT_THAT(outcomes, testing::ElementsAre(Status::none, Status::none));
}

TEST_F(Remote, OfferedContentIsAskedForDownloadedOnceWithProgressAndKept) {
    TestContent content(game.GetService(), 1'500'000);
    // Only the bundle path hangs. The catalogue still answers, so the size can be offered, and the
    // download then stands at 0% long enough to be looked at.
    game.GetService().SetFault(Service::Fault::hang, "/content/bundles/");
    Ask();
    game.AwaitText("Download asset 1.5 MB?");
    game.Tap("Yes");
    game.AwaitText("0% (0 B/1.5 MB)");
    game.Screenshot("remote-content-progress");
    // Asked again while the download runs, a second yes starts no second one.
    Ask();
    game.AwaitText("Download asset 1.5 MB?");
    game.Tap("Yes");
    game.Run(0.5);
    // Lifting the fault lets the stalled download run to its end.
    game.GetService().SetFault(Service::Fault::none);
    game.AwaitText("Download completed!");
    // The outcome is held back until the player closes the final message, so nothing may have
    // arrived yet.
    EXPECT_TRUE(outcomes.empty());
    game.Tap("OK");
    // Two requests were made and both were answered yes, yet one outcome arrives for the single
    // download.
    EXPECT_THAT(outcomes, testing::ElementsAre(Status::succeeded));
    // Two sizes, the download's catalogue and one bundle.
    EXPECT_EQ(game.GetService().RequestCount("/content/"), 4);
    EXPECT_EQ(DataFolder::Read("Remote Content/forest-extra.pak").value_or("").size(), 1'500'000);

    Ask();
    game.Run(1);
    // The kept bundle satisfies the third request, which therefore adds `none` without any dialog
    // being answered.
    EXPECT_THAT(outcomes, testing::ElementsAre(Status::succeeded, Status::none));
}

TEST_F(Remote, ADamagedBundleFailsAndFiveFailuresInARowAskForARestart) {
    TestContent content(game.GetService(), 4'000, true);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        Ask();
        game.Tap("Yes");
        game.AwaitText(attempt < 5 ? "Make sure you are online" : "Please restart the game");
        game.Tap("OK");
        game.Run(0.5);
    }
    // Five attempts leave four outcomes: the fifth failure ends in quitting the game and never
    // reports to the caller.
    EXPECT_EQ(outcomes, std::vector<Status>(4, Status::failed));
    EXPECT_FALSE(DataFolder::Exists("Remote Content/forest-extra.pak"));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Remote, ABundleThatAFullDiskCannotKeepFailsTheDownload) {
    TestContent content(game.GetService(), 400'000);
    game.errors.Allow("Remote content: ");
    Ask();
    game.Tap("Yes");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The soft limit of 100'000 bytes lies below the bundle's 400'000, so writing it must fail
    // part of the way. The hard limit keeps its value, because an unprivileged process could not
    // raise it again afterwards.
    const rlimit small{100'000, usual.rlim_max};
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error that the download can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    game.RunUntil("the download's end", [&] { return game.Sees("Make sure you are online"); }, 10);
    // The limit covers every file this process writes, so it is put back as soon as the failure
    // shows.
    setrlimit(RLIMIT_FSIZE, &usual);
    game.Tap("OK");
    EXPECT_THAT(outcomes, testing::ElementsAre(Status::failed));
    EXPECT_FALSE(DataFolder::Exists("Remote Content/forest-extra.pak"));
}

TEST_F(Remote, ACatalogueNameCannotLeaveItsFolder) {
    TestContent content(game.GetService(), 10);
    // The name would climb two folders above the one for downloads. Such a catalogue is refused
    // before any size is offered, and the request fails.
    content.WriteCatalog(
        R"({"bundles": [{"name": "../../settings", "labels": ["extra"], "size": 10, "sha256": "00"}]})");
    Ask();
    game.Run(1);
    EXPECT_FALSE(game.Sees("Download asset"));
    EXPECT_THAT(outcomes, testing::ElementsAre(Status::failed));
    // `%2E%2E%2F` is the percent-encoded form of `../`, so the service has to refuse the climb in
    // its encoded form too.
    EXPECT_EQ(Http::SendAndWait({.url = "local://content/bundles/%2E%2E%2Fcatalog.json"}).status, 404);
}

TEST(RemoteCatalogue, TheMakersButtonSaysWhetherTheServiceOffersMoreThanTheInstall) {
    Game game{{.firstScene = "Debug Scene"}};
    game.Run(0.5);
    std::vector<std::string> lines;
    const int listener = Log::Listen([&](const LogLine& line) {
        if (line.message.starts_with("Catalog") || line.message.starts_with("Can't connect")) {
            // Keeps the first line of a message. Without a line break `find` returns `npos`, and
            // `substr` then takes the whole text.
            lines.push_back(line.message.substr(0, line.message.find('\n')));
        }
    });
    const auto check = [&] {
        game.Tap("Tools/Content/Catalog");
        game.Run(1);
    };
    game.errors.Expect("Can't connect to catalog");
    game.GetService().SetFault(Service::Fault::down, "/content/");
    check();
    game.GetService().SetFault(Service::Fault::none);
    {
        // The block ends this content's lifetime before the empty catalogue below is set up, so
        // the two never exist together.
        TestContent content(game.GetService(), 1'000);
        check();
    }
    TestContent empty(game.GetService(), 0);
    empty.WriteCatalog(R"({"bundles": []})");
    check();
    // The listener writes into `lines`, which is destroyed before `game`. Left registered, it
    // could be called during the game's teardown and touch a vector that is gone.
    Log::Unlisten(listener);
    EXPECT_THAT(lines, testing::ElementsAre("Can't connect to catalog", "Catalog Updated!", "Catalog No Update!"));
}
