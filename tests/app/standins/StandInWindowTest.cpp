#include "platform/services/standins/StandInFacebook.h"
#include "platform/services/standins/StandInPurchases.h"
#include "platform/services/standins/StandInRewardedVideo.h"
#include "support/Game.h"

using StandInWindowTest = HubTest;

TEST_F(StandInWindowTest, AStandInScreenOffersItsChoicesAndSaysWhatItIs) {
    StandInFacebook& facebook = Facebook::Use<StandInFacebook>();
    // Empty until the callback delivers a result, which tells "not answered yet" apart from a
    // cancelled login.
    std::optional<Facebook::LoginResult> login;
    facebook.LogIn([&](const std::optional<Facebook::LoginResult>& result) { login = result; });
    game.AwaitText("Sign in as");
    game.Run(0.3);
    EXPECT_TRUE(game.Sees("Facebook stand-in"));
    EXPECT_TRUE(game.Sees("Nothing here leaves this device"));
    game.ExpectTidyText();
    game.Screenshot("stand-in sign-in");
    game.Tap("Sam Thistledown");
    game.Run(0.5);
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->cancelled);
    // The chosen name has 15 characters and the colon makes 16. What follows in the token is left
    // unchecked.
    EXPECT_EQ(facebook.AccessToken().substr(0, 16), "Sam Thistledown:");
    EXPECT_FALSE(game.Sees("Sign in as"));
}

TEST_F(StandInWindowTest, ScreensWaitTheirTurnAndTheBackKeyAnswersNothing) {
    std::vector<std::string> heard;
    Purchases::Use<StandInPurchases>().Buy(nullptr, "muffin pack 1", [&](const Purchases::Result& result) {
        heard.push_back(result.outcome == Purchases::Outcome::completed ? "bought" : "not bought");
    });
    RewardedVideo& video = RewardedVideo::Use<StandInRewardedVideo>();
    video.Initialise("game", true, {});
    video.Load(nullptr, "rewardedVideo", {});
    game.Step();
    // Requested while the purchase screen is still open, so the video has to wait until that one
    // is answered.
    video.Show(nullptr, "rewardedVideo", {.onComplete = [&](const std::string&, RewardedVideo::Completion completion) {
                   heard.push_back(completion == RewardedVideo::Completion::unknown ? "video closed" : "video played");
               }});
    game.AwaitText("The stand-in charges nothing");
    EXPECT_FALSE(game.Sees("Watch to the end"));
    game.Tap("Buy for nothing");
    game.AwaitText("Watch to the end");
    game.Run(1);
    game.ExpectTidyText();
    game.Screenshot("stand-in video");
    // Leaving by the back key reports `unknown`, not a finished video, so the player's early exit
    // is not taken for a full viewing.
    game.PressBack();
    game.Run(0.5);
    EXPECT_THAT(heard, testing::ElementsAre("bought", "video closed"));
    EXPECT_FALSE(game.Sees("Watch to the end"));
}
