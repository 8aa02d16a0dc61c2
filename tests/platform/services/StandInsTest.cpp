/*
 * Checks the services that stand in for adverts, purchases and sign-in. A request to the video or
 * the store queues its answer, and MainThread::Drain delivers it, so each test drains before it
 * looks at the result. StandIn::onShow plays the player: its listener receives the screen and
 * answers with the index of a choice, or with none.
 */
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/services/standins/StandIn.h"
#include "platform/services/standins/StandInIdentity.h"
#include "platform/services/standins/StandInPurchases.h"
#include "platform/services/standins/StandInRewardedVideo.h"
#include "platform/storage/DataFolder.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

using Completion = RewardedVideo::Completion;

class StandIns : public testing::Test {
protected:
    // The event is static while its listeners capture locals of a test, so they must not outlast
    // it.
    ~StandIns() override { StandIn::onShow.Clear(); }

    /// What the listeners heard, a line a call.
    std::vector<std::string> heard;
    RewardedVideo::LoadListener loadListener{
        [this](const std::string& placement) { heard.push_back("loaded " + placement); },
        [this](const std::string&, const std::string& error) { heard.push_back("not loaded " + error); }};
    RewardedVideo::ShowListener showListener{
        [this](const std::string&, const std::string& error, const std::string&) {
            heard.push_back("failed " + error);
        },
        [this](const std::string&) { heard.push_back("started"); },
        {},
        [this](const std::string&, Completion completion) {
            heard.push_back("ended " + std::to_string(static_cast<int>(completion)));
        }};
    StandInRewardedVideo& video = RewardedVideo::Use<StandInRewardedVideo>();
};

}  // namespace

TEST_F(StandIns, AVideoIsShownOncePerLoadAndEndsAsThePlayerChooses) {
    // Loading before Initialise is answered with an error rather than kept until later.
    video.Load(nullptr, "rewardedVideo", loadListener);
    bool initialised = false;
    video.Initialise("game", true, [&](bool success) { initialised = success; });
    EXPECT_FALSE(initialised) << "Answers come in a later frame";
    MainThread::Drain();
    EXPECT_TRUE(initialised);

    std::optional<size_t> answer;
    // The answer is captured by reference, so one subscription serves every round of the loop
    // below.
    StandIn::onShow.SubscribeForever([&](const StandInScreen& screen) { screen.onAnswer(answer); });
    // Choice 0 ends the video with completion 2, choice 1 with 1, and no choice at all with 0.
    for (const std::optional<size_t> choice : std::vector<std::optional<size_t>>{0, 1, std::nullopt}) {
        answer = choice;
        video.Load(nullptr, "rewardedVideo", loadListener);
        MainThread::Drain();
        video.Show(nullptr, "rewardedVideo", showListener);
        MainThread::Drain();
    }
    // The last round used up its load, so a further Show fails without a start.
    video.Show(nullptr, "rewardedVideo", showListener);
    MainThread::Drain();
    EXPECT_THAT(heard, testing::ElementsAre("not loaded NOT_INITIALIZED", "loaded rewardedVideo", "started", "ended 2",
                                            "loaded rewardedVideo", "started", "ended 1", "loaded rewardedVideo",
                                            "started", "ended 0", "failed NOT_READY"));
}

TEST_F(StandIns, NothingReachesADestroyedOwnerOrComesWithoutAFill) {
    video.Initialise("game", false, {});
    video.noFill = true;
    video.Load(nullptr, "rewardedVideo", loadListener);
    // Clearing the flag before the drain shows that the missing fill is decided when Load is
    // called, not when the answer is delivered.
    video.noFill = false;
    auto owner = std::make_unique<Object>();
    video.Load(*owner, "rewardedVideo", loadListener);
    // The owner dies while its answer is still queued, so the drain must drop that answer instead
    // of calling the listener.
    owner.reset();
    MainThread::Drain();
    EXPECT_THAT(heard, testing::ElementsAre("not loaded NO_FILL"));
}

TEST_F(StandIns, APurchaseCompletesOnlyWhenThePlayerConfirmsIt) {
    Purchases& store = Purchases::Use<StandInPurchases>();
    std::optional<size_t> answer;
    std::string asked;
    StandIn::onShow.SubscribeForever([&](const StandInScreen& screen) {
        asked = screen.question;
        screen.onAnswer(answer);
    });
    std::vector<Purchases::Outcome> outcomes;
    // Only choice 0 buys; declining and leaving the screen without a choice both count as
    // cancelled.
    for (const std::optional<size_t> choice : std::vector<std::optional<size_t>>{0, 1, std::nullopt}) {
        answer = choice;
        const size_t before = outcomes.size();
        store.Buy(nullptr, "muffin pack 3", [&](const Purchases::Result& result) {
            EXPECT_EQ(result.productId, "muffin pack 3");
            outcomes.push_back(result.outcome);
        });
        EXPECT_EQ(outcomes.size(), before) << "Answers come in a later frame";
        MainThread::Drain();
    }
    EXPECT_EQ(asked, "stand-in purchase");
    EXPECT_THAT(outcomes, testing::ElementsAre(Purchases::Outcome::completed, Purchases::Outcome::cancelled,
                                               Purchases::Outcome::cancelled));
}

TEST(StandInSignIn, AChoiceThatAFullDiskCannotRememberStillSignsIn) {
    const TempFolder folder;
    DataFolder::Use(folder.Path());
    // This test has no fixture to clear the event, so it does so itself further down.
    StandIn::onShow.SubscribeForever([](const StandInScreen& screen) { screen.onAnswer(1); });
    std::vector<LogLevel> levels;
    const int listener = Log::Listen([&](const LogLine& line) { levels.push_back(line.level); });
    FullDisk::Register();
    FullDisk::Limit(0);
    StandInIdentity identity("Play Games");
    std::optional<bool> signedIn;
    identity.SignIn([&](bool success) { signedIn = success; });
    // No drain is needed before this point, as the sign-in has already answered within the call.
    FullDisk::Lift();
    // The log listener writes to a local vector and must be removed before the test returns.
    Log::Unlisten(listener);
    StandIn::onShow.Clear();

    EXPECT_EQ(signedIn, true);
    EXPECT_EQ(identity.Person(), StandInIdentity::people[1]);
    // Failing to remember the choice costs one warning and not the sign-in.
    EXPECT_THAT(levels, testing::ElementsAre(LogLevel::warning));
}
