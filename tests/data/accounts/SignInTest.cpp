/*
 * Plays the sign-in flow through its prompts, from the choice of a method to the exchange of saves
 * with the cloud. The method is remembered in the stored setting "login", and the account that a
 * save belongs to in its playfabId; most tests set these two first and then call LoginPlayfab.
 * Answers arrive over game time, so each step is followed by running the game or by waiting for a
 * text. The later tests put a prepared copy in the cloud and check which record wins, using the
 * gold as the mark that tells the copies apart.
 */
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/accounts/FirebaseController.h"
#include "data/accounts/GooglePlayController.h"
#include "data/accounts/PlayfabLogin.h"
#include "data/accounts/PlayfabPlayerDataManager.h"
#include "data/accounts/PlayfabRegister.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveStore.h"
#include "data/unlock/PlayTime.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/services/PlayGames.h"
#include "platform/services/backend/Backend.h"
#include "platform/services/standins/StandInAnalytics.h"
#include "platform/services/standins/StandInPlayGames.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Label.h"
#include "service/Service.h"
#include "support/Game.h"
#include "support/LogCapture.h"

using testing::HasSubstr;

namespace {

class SignIn : public HubTest {
protected:
    SignIn() { game.Run(0.5); }

    /// Runs a sign-in to its end; nothing when the callback was never called.
    std::optional<bool> Login() {
        std::optional<bool> result;
        GooglePlayController::LoginPlayfab([&](bool success) { result = success; });
        game.Run(1);
        return result;
    }

    bool PromptShown() const { return GooglePlayController::instance->IsPromptShown(); }
    // Counts the accounts on the service itself, as text, so a test can prove that a sign-in made
    // no second one.
    std::string PlayerCount() { return game.GetService().Data().Value("SELECT count(*) FROM players").value(); }
};

}  // namespace

TEST(SignInEmail, ATrailingDotOrAnythingBesidesTheAddressIsAUsername) {
    // Spaces around an address are tolerated, but a display name, a trailing dot or a missing
    // domain makes the text a username.
    for (const auto& [text, isEmail] : {std::pair("ann@example.org", true), std::pair(" ann@example.org ", true),
                                        std::pair("ann@example.org.", false), std::pair("Ann <ann@example.org>", false),
                                        std::pair("ann", false), std::pair("ann@", false), std::pair("", false)}) {
        EXPECT_EQ(PlayfabLogin::IsValidEmail(text), isEmail) << text;
    }
}

TEST_F(SignIn, AFirstLaunchAsksAndCancelCallsBackWithFalseAndForgetsTheMethod) {
    std::optional<bool> result;
    // Login is not used here, because it would run on without anyone to answer the prompt.
    GooglePlayController::LoginPlayfab([&](bool success) { result = success; });
    game.Run(0.5);
    EXPECT_TRUE(PromptShown());
    game.Tap("Sign In Prompt/Cancel");
    game.Run(0.5);
    EXPECT_EQ(result, false);
    EXPECT_EQ(GooglePlayController::errorLoginMessage, "cancelled");
    // Cancel stores an empty text and does not remove the key: the fallback "unset" would show up
    // if the key were missing.
    EXPECT_EQ(StoredSettings::GetString("login", "unset"), "");
    EXPECT_FALSE(PromptShown());
}

TEST_F(SignIn, AnOldSaveWithAGoogleIdSignsInWithGoogleWithoutAsking) {
    // No method is stored at this point. The Google id inside the save alone selects Google, and
    // the method is then written to the settings.
    DataStorage::currentData->googleId = "stand-in Robin Ashgrove";
    GooglePlayController::LoginPlayfab();
    game.Run(0.5);
    EXPECT_EQ(StoredSettings::GetString("login"), "google");
    EXPECT_FALSE(PromptShown());
    EXPECT_TRUE(game.Sees("Robin Ashgrove")) << "the Google sign-in asks who";
}

TEST_F(SignIn, TheDeviceNeverSwitchesABoundSaveToAnotherAccount) {
    StoredSettings::SetString("login", "deviceId");
    // The first sign-in binds the save to the device's account, so the id in the record equals the
    // id that the service gave.
    ASSERT_EQ(Login(), true);
    EXPECT_EQ(DataStorage::currentData->playfabId, GooglePlayController::playfabId);
    GooglePlayController::ForgetCredentials();

    // Now the save claims another account than the device's. The sign-in must end as cancelled and
    // leave nobody signed in.
    DataStorage::currentData->playfabId = "0123456789ABCDEF";
    EXPECT_EQ(Login(), false);
    EXPECT_EQ(GooglePlayController::errorLoginMessage, "cancelled");
    EXPECT_FALSE(Backend::IsSignedIn());
    // Still the one account of the first sign-in, so the refused attempt did not create another.
    EXPECT_EQ(PlayerCount(), "1");
    EXPECT_TRUE(PopUp::Loadings().empty());
}

TEST_F(SignIn, AGoogleOrFacebookAnswerAfterTwentySecondsIsTooLate) {
    for (const char* method : {"google", "facebook"}) {
        StoredSettings::SetString("login", method);
        std::optional<bool> result;
        GooglePlayController::LoginPlayfab([&](bool success) { result = success; });
        // Half a second beyond the limit with the account chooser left unanswered. The prompt is
        // back and the loading sign is gone before the late answer is given.
        game.Run(20.5);
        EXPECT_TRUE(PromptShown()) << method;
        EXPECT_TRUE(PopUp::Loadings().empty()) << method;
        game.Tap("Robin Ashgrove");
        game.Run(1);
        EXPECT_TRUE(game.Sees("Login time out")) << method;
        EXPECT_FALSE(Backend::IsSignedIn()) << method;
        // A late answer reaches the player as a message only. The caller hears neither true nor
        // false, since the prompt is still open for another try.
        EXPECT_FALSE(result.has_value()) << method;
        EXPECT_TRUE(PopUp::Loadings().empty()) << method;
        // All messages are closed before the next method is tried, because a "Login time out" left
        // on the screen would satisfy that pass's check as well.
        while (game.CanTap("Message Answers/OK")) {
            game.Tap("Message Answers/OK");
            game.Run(0.5);
        }
    }
}

TEST_F(SignIn, ASignInToAnotherAccountAsksBeforeTheCallback) {
    StoredSettings::SetString("login", "deviceId");
    // An empty id lets the device sign-in bind the save to its own account, so that the Google
    // account chosen below is a different one.
    DataStorage::currentData->playfabId = "";
    ASSERT_EQ(Login(), true);
    GooglePlayController::ForgetCredentials();
    StoredSettings::SetString("login", "google");
    std::optional<bool> result;
    GooglePlayController::LoginPlayfab([&](bool success) { result = success; });
    game.Tap("Robin Ashgrove");
    game.AwaitText("Account change detected");
    // The callback has to wait for the answer; otherwise the caller would go on with an account
    // that the player may still refuse.
    EXPECT_FALSE(result.has_value());
    game.Tap("No");
    game.Run(0.5);
    // No undoes the whole attempt: the backend session, the Google session and the remembered
    // method all go, and the prompt asks anew.
    EXPECT_FALSE(Backend::IsSignedIn());
    EXPECT_FALSE(PlayGames::Current().IsAuthenticated());
    EXPECT_FALSE(StoredSettings::Has("login"));
    EXPECT_TRUE(PromptShown());
}

TEST_F(SignIn, AGoogleSavedGameLoadsOnlyWhenItReads) {
    auto& playGames = static_cast<StandInPlayGames&>(PlayGames::Current());
    const PlayGames::SavedGame saved{"saveJson", "Chapter 2", TimeSpan::FromHours(2), Install::DefaultDate()};
    StoredSettings::SetString("login", "google");
    // Saving first gives the store a definite text, against which the failed loads below are
    // compared.
    DataStorage::Save();
    const std::string before = StoredSettings::GetString(SaveStore::key);

    auto copy = SaveDataSecure::New();
    copy->gold = 4321;
    PlayGames::SavedGame second = saved;
    // The copy itself is good and only its stated play time is tiny, so it is the play time that
    // makes the game count as empty.
    second.totalTimePlayed = TimeSpan::FromSeconds(1);
    playGames.PutSavedGame("Robin Ashgrove", second, copy->Serialize());
    std::optional<std::pair<bool, std::string>> failed;
    // True asks for Google's saved game and false for the backend's copy. The callback reports
    // failures only: its flag says that there was nothing to load, and its text gives the reason.
    GooglePlayController::instance->LoadGame(
        true, [&](bool nothing, const std::string& why) { failed.emplace(nothing, why); });
    game.Tap("Robin Ashgrove");
    game.RunUntil("the Google copy", [&] { return failed.has_value(); });
    EXPECT_EQ(failed, std::pair(true, std::string())) << "a second of play is an empty game";
    EXPECT_NE(DataStorage::GetGold(), 4321);

    // The text breaks off after the key. It is reported just like an empty game, with no reason
    // given, and neither the stored save nor the Google id may change.
    playGames.PutSavedGame("Robin Ashgrove", saved, "{ \"gold\": ");
    game.errors.Allow("unexpected end of input");
    failed.reset();
    GooglePlayController::instance->LoadGame(
        true, [&](bool nothing, const std::string& why) { failed.emplace(nothing, why); });
    game.RunUntil("the Google copy", [&] { return failed.has_value(); });
    EXPECT_EQ(failed, std::pair(true, std::string()));
    EXPECT_EQ(StoredSettings::GetString(SaveStore::key), before) << "a copy that does not read changes nothing";
    EXPECT_TRUE(DataStorage::currentData->googleId.empty());

    playGames.PutSavedGame("Robin Ashgrove", saved, copy->Serialize());
    failed.reset();
    GooglePlayController::instance->LoadGame(
        true, [&](bool nothing, const std::string& why) { failed.emplace(nothing, why); });
    game.AwaitText("Load Complete");
    // On success the callback stays silent, so the message on the screen is what the test waits
    // for.
    EXPECT_FALSE(failed.has_value());
    EXPECT_EQ(DataStorage::GetGold(), 4321);
    EXPECT_EQ(DataStorage::currentData->googleId, PlayGames::Current().UserId());
    EXPECT_NE(StoredSettings::GetString(SaveStore::key), before);
}

TEST_F(SignIn, TheMenuWritesTheCloudCopyAtMostOnceInFiveMinutesUnlessForced) {
    StoredSettings::SetString("login", "deviceId");
    ASSERT_EQ(Login(), true);
    DataStorage::currentData->stageResults["1-1"] = {30};
    // The first call writes, the second falls within the five minutes and is skipped, and the
    // forced third writes again: two requests.
    for (const bool force : {false, false, true}) GooglePlayController::instance->AutoSaveCheck(force);
    game.Run(1);
    EXPECT_EQ(game.GetService().RequestCount("/backend/Client/UpdateUserData"), 2);
}

TEST_F(SignIn, AnAnalyticsServiceThatNeedsAnUpdateIsNotReadyAndStillListens) {
    LogCapture log;
    game.errors.Allow("Could not resolve all Firebase dependencies");
    auto& analytics = Analytics::Use<StandInAnalytics>();
    // The status is set before the controller is spawned, since the controller asks for it when it
    // starts.
    analytics.status = Analytics::DependencyStatus::UnavailableUpdaterequired;
    game.SpawnXml("<Object name=\"Check\"><FirebaseController /></Object>");
    game.Step();
    // One frame is too short for the answer, so this tells not yet known apart from the refusal
    // seen half a second later.
    EXPECT_FALSE(FirebaseController::ready()) << "not before the answer";
    game.Run(0.5);
    EXPECT_FALSE(FirebaseController::ready());
    EXPECT_THAT(log.messages.back(), HasSubstr("UnavailableUpdaterequired"));
    EXPECT_TRUE(analytics.onMessageReceived.HasListeners());
}

TEST_F(SignIn, TakingTheOtherAccountReplacesTheLocalRecordByItsCloudCopy) {
    StoredSettings::SetString("login", "google");
    GooglePlayController::LoginPlayfab();
    game.Tap("Robin Ashgrove");
    game.RunUntil("the Google sign-in", [] { return Backend::IsSignedIn(); });
    // The first half prepares the account: its id is kept and a copy with 2468 gold is uploaded
    // while it is signed in.
    const std::string robin = GooglePlayController::playfabId;
    auto copy = SaveDataSecure::New();
    copy->gold = 2468;
    PlayfabPlayerDataManager::SetUserData(SaveStore::key, *copy, [](bool) {});
    game.Run(1);

    // This ends the session but keeps the stored method, so the next sign-in uses Google again
    // without showing the prompt.
    GooglePlayController::ForgetCredentials();
    // A foreign id in the save makes the same Google account look like a change of account. Yes
    // then loads its copy and rebinds the save.
    DataStorage::currentData->playfabId = "0123456789ABCDEF";
    GooglePlayController::LoginPlayfab();
    game.AwaitText("Account change detected");
    game.Tap("Yes");
    game.AwaitText("Load Complete");
    EXPECT_EQ(DataStorage::GetGold(), 2468);
    EXPECT_EQ(DataStorage::currentData->playfabId, robin);
}

TEST_F(SignIn, AClosedFacebookScreenIsAFailureThatKeepsThePromptOpen) {
    game.errors.Allow("Login FB Error: Cancelled");
    std::optional<bool> result;
    GooglePlayController::LoginPlayfab([&](bool success) { result = success; });
    game.Tap("Sign In Prompt/Facebook");
    game.Tap("Stand In Window/Close");
    game.AwaitText("Login FB Error: Cancelled");
    EXPECT_FALSE(result.has_value()) << "only a success or Cancel goes on";
    EXPECT_TRUE(PromptShown());
    EXPECT_TRUE(PopUp::Loadings().empty());
    // The method is remembered only after it worked, so a closed screen leaves nothing that the
    // next launch would try.
    EXPECT_FALSE(StoredSettings::Has("login"));
}

TEST_F(SignIn, ACloudCopyPlayedMoreThanFiveMinutesLongerIsOfferedAndAMarkedOneIsLoaded) {
    StoredSettings::SetString("login", "deviceId");
    ASSERT_EQ(Login(), true);
    // The play time stands still, so that the margins are exact.
    for (const Ref<PlayTime>& counter : World::FindComponents<PlayTime>()) counter->RemoveNow();
    // Read once before the loop, so that each margin is measured from the same play time.
    const TimeSpan local = DataStorage::currentData->playTime;
    const Ref<SceneObject> panel = game.SpawnXml("<Canvas name=\"Save Panel\"><Label name=\"Description\" /></Canvas>");
    GooglePlayController::instance->CheckLastSaved(panel->At("Description").GetComponent<Label>());
    // The margin must exceed five minutes: 299 and 300 seconds let the local save win, and 301
    // brings the question. The last copy carries the mark and is loaded without a question.
    for (const auto& [extra, forced, outcome] :
         {std::tuple(299, false, "Save Complete"), std::tuple(300, false, "Save Complete"),
          std::tuple(301, false, "Other data found on cloud!"), std::tuple(3600, true, "Load Complete")}) {
        // The copy starts as the current record, so only the play time, the gold and the mark
        // differ. Each pass uploads a new one, because a completed save replaces the copy in the
        // cloud.
        auto copy = SaveDataSecure::Deserialize(DataStorage::currentData->Serialize());
        copy->playTime = local + TimeSpan::FromSeconds(extra);
        copy->gold = 11;
        copy->forceLoad = forced;
        PlayfabPlayerDataManager::SetUserData(SaveStore::key, *copy, [](bool) {});
        game.Run(1);
        GooglePlayController::instance->SaveGame(false);
        game.Run(1);
        EXPECT_TRUE(PopUp::Loadings().empty());
        EXPECT_TRUE(game.Sees(outcome)) << extra;
        // No keeps the local record, and closing the messages keeps their texts out of the next
        // pass.
        if (game.CanTap("No")) game.Tap("No");
        if (game.CanTap("Message Answers/OK")) game.Tap("Message Answers/OK");
        game.Run(1);
    }
    EXPECT_EQ(DataStorage::GetGold(), 11) << "the marked copy";
}

TEST_F(SignIn, ACloudCopyThatDoesNotLoadIsNeitherReportedLoadedNorWrittenBack) {
    StoredSettings::SetString("login", "deviceId");
    ASSERT_EQ(Login(), true);
    game.errors.Allow("version error");
    const int gold = DataStorage::GetGold();
    // The copy reads well but names a version far beyond this release, so it is the load that
    // refuses it. The extra hour puts it over the margin at which an unmarked copy is offered.
    const auto later = [&](bool forced) {
        auto copy = SaveDataSecure::Deserialize(DataStorage::currentData->Serialize());
        copy->highestVersion = "999.0";
        copy->gold = gold + 5;
        copy->forceLoad = forced;
        copy->playTime += TimeSpan::FromHours(1);
        PlayfabPlayerDataManager::SetUserData(SaveStore::key, *copy, [](bool) {});
        game.Run(1);
    };
    const auto dismiss = [&] {
        // One message may follow another, so it looks six times, half a second apart, and does not
        // stop at the first gap.
        for (int i = 0; i < 6; ++i) {
            if (game.CanTap("Message Answers/OK")) game.Tap("Message Answers/OK");
            game.Run(0.5);
        }
    };

    later(true);
    // Counted after the upload of the copy, which is itself such a request. Any further one would
    // be the local record overwriting the newer copy.
    const int writes = game.GetService().RequestCount("/backend/Client/UpdateUserData");
    GooglePlayController::instance->SaveGame(false);
    game.AwaitText("Load Fail. Trying again");
    EXPECT_FALSE(game.Sees("Load Complete"));
    EXPECT_EQ(game.GetService().RequestCount("/backend/Client/UpdateUserData"), writes) << "nothing written back";
    EXPECT_EQ(DataStorage::GetGold(), gold);
    dismiss();

    // Without the mark the same copy is only offered, and the failure comes after the player's
    // Yes.
    later(false);
    GooglePlayController::instance->SaveGame(false);
    game.AwaitText("Other data found on cloud!");
    game.Tap("Yes");
    game.AwaitText("Load game fail!");
    EXPECT_FALSE(game.Sees("Load Complete"));
    dismiss();

    std::optional<std::pair<bool, std::string>> failed;
    GooglePlayController::instance->LoadGame(
        false, [&](bool nothing, const std::string& why) { failed.emplace(nothing, why); });
    game.RunUntil("the cloud copy", [&] { return failed.has_value(); });
    // The flag is false here: a copy was found but could not be used, unlike the empty Google
    // game, which gives true.
    EXPECT_EQ(failed, std::pair(false, std::string("Fail to get and parse data")));
    EXPECT_FALSE(game.Sees("Load Complete"));
    EXPECT_EQ(DataStorage::GetGold(), gold);
    EXPECT_TRUE(PopUp::Loadings().empty());
}

TEST_F(SignIn, ANewAccountFromTheRegisterFormSignsInByItsUsernameAtTheNextLaunch) {
    // The window's save panel asks for the cloud copy before anybody signed in.
    game.errors.Allow("Get user data error: Not logged in");
    const auto canvas = game.SpawnXml(R"(<Canvas name="Screen" />)");
    Spawn(Assets::Load<SceneObject>("templates/app/accounts/Account Window"), canvas);
    game.Run(0.5);
    ASSERT_FALSE(Backend::IsSignedIn());
    // The controller holds the register form of the window spawned above, and its transition
    // brings the form on before anything is typed.
    GooglePlayController::instance->playfabRegister->GetComponent<Transition>()->StartTransition();
    game.Run(0.5);
    game.Type("Register Form/Email", "wren@example.org");
    game.Type("Register Form/Username", "wren");
    game.Type("Register Form/Password", "acorn-cap");
    game.Tap("Register Form/Submit");
    game.RunUntil("the new account", [] { return Backend::IsSignedIn(); });
    game.Run(1);
    // The id is kept to prove that the second sign-in reaches this same account and does not make
    // a new one.
    const std::string wren = GooglePlayController::playfabId;
    EXPECT_EQ(DataStorage::currentData->playfabId, wren);
    EXPECT_EQ(StoredSettings::GetString("login"), "username");

    GooglePlayController::ForgetCredentials();
    EXPECT_EQ(Login(), true) << "the remembered username and password sign in";
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(GooglePlayController::playfabId, wren);
}
