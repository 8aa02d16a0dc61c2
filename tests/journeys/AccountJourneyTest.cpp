/*
 * Plays whole sign-in and cloud save stories through the real screens, with a service running
 * behind them. An Install keeps its storage between launches, so a story can close the game and
 * see what the next launch remembers, and notes carry values from one launch to a later check. The
 * helpers take the player from the title through the prompt into the menu and expect to be called
 * in that order. Tests then change the cloud copy, the accounts or the service's faults behind the
 * game's back, and check the message, the signed-in state and the local save.
 */
#include "app/language/LanguageController.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "data/accounts/GooglePlayController.h"
#include "data/accounts/PlayfabPlayerDataManager.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveStore.h"
#include "platform/services/Device.h"
#include "platform/services/Facebook.h"
#include "platform/services/PlayGames.h"
#include "platform/services/backend/Backend.h"
#include "platform/services/standins/StandInIdentity.h"
#include "platform/storage/ProtectedSettings.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/StoredSettings.h"
#include "service/Service.h"
#include "service/accounts/Accounts.h"
#include "support/Game.h"
#include "support/Journeys.h"

using Journeys::AwaitScene;

namespace {

/// A service that two installs share, as `wildmarch-service` lets them.
class SharedService {
public:
    // Sets the service's clock to the date the installs use, so the two sides agree on the time.
    SharedService() : service(Options(folder)) { service.SetUtcNow(Install::DefaultDate()); }

    // Both installs get the same address and so reach the same accounts and cloud saves.
    LaunchOptions Launch() const { return {.serviceUrl = service.Url()}; }

    // Has to stay above `service`: members are built in this order and the service's options need
    // the folder, which also outlives it on the way out.
    TempFolder folder;
    Service service;

private:
    // Static because it runs while the object is still being built and may not touch its members.
    static Service::Options Options(const TempFolder& folder) {
        Service::Options options = Service::Options::OfThisBuild();
        options.dataFolder = folder / "service";
        return options;
    }
};

void ReachTitle(Game& game) {
    game.Run(1);
    // The choice of language and the privacy notice do not come up on every launch, so both are
    // answered only if they are there.
    if (game.Sees("English")) game.Tap("English");
    AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    // Waits for the player's record, since callers read or save it straight away.
    game.AwaitData();
}

/// Taps the title's start button and waits for the sign-in prompt.
void OpenPrompt(Game& game) {
    game.Tap("Canvas/Start");
    game.AwaitText("Play as guest");
    // Lets the prompt settle before it is photographed or tapped.
    game.Run(0.5);
}

/// From the title's prologue, or straight from the title, into the main menu, closing what greets the player there.
void EnterMenu(Game& game) {
    // Both conditions count: leaving the title is not enough while a loading screen is still up.
    game.RunUntil("the title to close", [] { return Scenes::ActiveName() != "Start" && !UIFunctions::IsLoading(); });
    // A player who has yet to see the prologue lands in the dialogue scene; others go straight to
    // the menu.
    if (Scenes::ActiveName() == "Dialogue") Journeys::SkipPrologue(game);
    AwaitScene(game, "Character Select");
    if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
    // Gives the greetings time to appear, then taps through them until no "Next" is left, with a
    // pause after each.
    for (game.Run(1.5); game.CanTap("Next"); game.Run(0.6)) game.Tap("Next");
}

void OpenAccount(Game& game) {
    game.Tap("Top Bar/Account");
    game.Run(1);
}

/// Taps OK under the message that holds `text`.
void Acknowledge(Game& game, const std::string& text, const std::string& screenshot) {
    // Waits for the message, checks and photographs it while it is open, and closes it, so the
    // caller can go on with the screen underneath.
    game.AwaitText(text);
    game.Run(0.5);
    game.ExpectTidyText();
    game.Screenshot(screenshot);
    game.Tap("Message Answers/OK");
    game.Run(0.5);
}

void ExpectNoOverlay() {
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(PopUp::Loadings().empty()) << PopUp::Loadings().front();
}

}  // namespace

TEST(AccountJourney, AGuestAddsAUsernameAndASecondInstallLoadsTheSameProgress) {
    // Declared before the installs, so the service is still there for each of their launches.
    SharedService shared;
    Install first;
    // Stops the test on failure, because the second install relies on the account, the cloud copy
    // and the notes made here.
    ASSERT_TRUE(first.Launch(
        [&](Game& game) {
            ReachTitle(game);
            OpenPrompt(game);
            game.ExpectTidyText();
            game.Screenshot("accounts/sign-in prompt");
            game.Tap("Sign In Prompt/Guest");
            AwaitScene(game, "Dialogue");
            EXPECT_TRUE(Backend::IsSignedIn()) << "two taps from the title into the game";
            EnterMenu(game);

            // Moves the gold away from a new record's amount, so that a fresh save could not pass
            // for the loaded one later.
            DataStorage::AddGold(1234);
            OpenAccount(game);
            game.AwaitText("Not yet linked");
            game.ExpectTidyText();
            game.Screenshot("accounts/account guest");
            game.Tap("Username/Link");
            game.Type("Register Form/Email", "robin@example.org");
            game.Type("Register Form/Username", "robin");
            game.Type("Register Form/Password", "honey-pot");
            game.Run(0.5);
            game.Screenshot("accounts/register form");
            game.Tap("Register Form/Submit");
            Acknowledge(game, "Account link success!", "accounts/account link success");
            // The panel has to show the new name without being reopened.
            game.AwaitText("robin");
            game.Screenshot("accounts/account with username");

            game.Tap("Cloud Save/Save");
            game.AwaitText("Overwrite Save Data?");
            game.Tap("Yes");
            Acknowledge(game, "Save Complete", "accounts/save complete");
            // Number() writes the amount as the panel does, with separators such as 8,888.
            game.AwaitText("Gold: " + LanguageController::Number(DataStorage::GetGold()));
            game.Screenshot("accounts/save panel");
            ExpectNoOverlay();
            // Notes are text, so the gold is compared as text further down.
            first.Note("gold", std::to_string(DataStorage::GetGold()));
            first.Note("id", DataStorage::currentData->playfabId);
        },
        shared.Launch()));

    // A separate install with storage of its own: whatever it knows of the first has to come
    // through the service.
    Install second;
    EXPECT_TRUE(second.Launch(
        [&](Game& game) {
            ReachTitle(game);
            OpenPrompt(game);
            game.Tap("Sign In Prompt/Username");
            game.Type("Username Form/Id", "robin");
            game.Type("Username Form/Password", "honey-pot");
            game.Run(0.5);
            game.Screenshot("accounts/username form");
            game.Tap("Username Form/Sign In");
            Acknowledge(game, "Load Complete", "accounts/load complete");
            EnterMenu(game);
            // The gold can only have come from the cloud copy, and the matching id shows that it
            // is the same account rather than a new one.
            EXPECT_EQ(std::to_string(DataStorage::GetGold()), first.Noted("gold"));
            EXPECT_EQ(DataStorage::currentData->playfabId, first.Noted("id"));
            EXPECT_EQ(StoredSettings::GetString("login"), "username");
            ExpectNoOverlay();
        },
        shared.Launch()));
    // The same install again: the start button alone has to sign in and load, with no form in
    // between.
    EXPECT_TRUE(second.Launch(
        [&](Game& game) {
            ReachTitle(game);
            game.Tap("Canvas/Start");
            Acknowledge(game, "Load Complete", "accounts/remembered username");
            EXPECT_FALSE(GooglePlayController::instance->IsPromptShown()) << "the username is remembered";
            EXPECT_EQ(GooglePlayController::playfabId, first.Noted("id"));
        },
        shared.Launch()));
}

namespace {

/// Plays from a first launch into the main menu as a guest.
void EnterAsGuest(Game& game) {
    ReachTitle(game);
    OpenPrompt(game);
    game.Tap("Sign In Prompt/Guest");
    EnterMenu(game);
}

/// Puts a copy of the present record in the cloud, as an operator's tool would, after `change`.
void PutCloudCopy(Game& game, const std::function<void(SaveDataSecure&)>& change) {
    // Going through the serialized form gives an independent record, so `change` leaves the one
    // being played untouched.
    const auto copy = SaveDataSecure::Deserialize(DataStorage::currentData->Serialize());
    change(*copy);
    // Empty means no answer yet, while false means a failed write; a plain bool could not tell the
    // two apart.
    std::optional<bool> written;
    PlayfabPlayerDataManager::SetUserData(SaveStore::key, *copy, [&](bool success) { written = success; });
    // The callback writes to a local variable, so the helper stays here until it has run.
    game.RunUntil("the cloud copy", [&] { return written.has_value(); });
    // A failed ASSERT returns from this helper alone, and can be used because the function returns
    // void.
    ASSERT_TRUE(*written);
}

std::shared_ptr<SaveDataSecure> ReadCloudCopy(Game& game) {
    // The outer optional tells whether an answer has come, and the pointer inside may still be
    // null if there is no copy.
    std::optional<std::shared_ptr<SaveDataSecure>> read;
    PlayfabPlayerDataManager::GetUserData<SaveDataSecure>(SaveStore::key, [&](bool, auto copy) { read = copy; });
    game.RunUntil("the cloud copy", [&] { return read.has_value(); });
    return *read;
}

void TapSave(Game& game) {
    game.Tap("Cloud Save/Save");
    game.AwaitText("Overwrite Save Data?");
    // Stops at the confirmation, because what follows differs: a saved copy, a question about
    // other data, or an error.
    game.Tap("Yes");
}

}  // namespace

TEST(AccountJourney, ACloudCopyPlayedLongerOrMarkedForLoadingIsLoadedAndAnotherAccountIsAskedAbout) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        ReachTitle(game);
        OpenPrompt(game);
        game.Tap("Sign In Prompt/Google");
        game.AwaitText("Robin Ashgrove");
        game.Screenshot("accounts/google stand-in");
        game.Tap("Robin Ashgrove");
        EnterMenu(game);
        EXPECT_EQ(StoredSettings::GetString("login"), "google");
        OpenAccount(game);

        // One more hour of play makes the cloud copy the one further on, so saving has to ask
        // before replacing it. The odd amount of gold shows which record is in use afterwards.
        PutCloudCopy(game, [](SaveDataSecure& copy) {
            copy.playTime += TimeSpan::FromHours(1);
            copy.gold = 8888;
        });
        TapSave(game);
        game.AwaitText("Other data found on cloud!");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("accounts/other data on cloud");
        EXPECT_TRUE(game.Sees("Gold: 8,888"));
        game.Tap("Yes");
        Acknowledge(game, "Load Complete", "accounts/cloud copy loaded");
        // Loading a copy enters the menu afresh, so the account window has to be opened again for
        // the next step.
        AwaitScene(game, "Character Select");
        EXPECT_EQ(DataStorage::GetGold(), 8888);

        // Play time stays equal to the local record's here, so only the mark can cause the
        // loading.
        PutCloudCopy(game, [](SaveDataSecure& copy) {
            copy.gold = 777;
            copy.forceLoad = true;
        });
        OpenAccount(game);
        TapSave(game);
        // The result comes straight after the save is confirmed, with no question about other data
        // in between.
        Acknowledge(game, "Load Complete", "accounts/forced load");
        AwaitScene(game, "Character Select");
        EXPECT_EQ(DataStorage::GetGold(), 777);
        // If the mark stayed in the cloud, the next save would load this copy again and throw away
        // newer progress.
        EXPECT_FALSE(ReadCloudCopy(game)->forceLoad) << "the loaded copy is written back without its mark";
        install.Note("player", GooglePlayController::playfabId);
    }));

    EXPECT_TRUE(install.Launch([&](Game& game) {
        // The remembered Google identity now belongs to another player.
        Accounts accounts(game.GetService().Data());
        // A second player made directly in the service's data, with nothing of the first one's
        // progress.
        const std::string other = accounts.Create();
        // Hands over every Google identity in the service; the first launch linked just one.
        game.GetService().Data().Run("UPDATE identities SET player = ? WHERE method = 'google'", {other});
        // Read before the title is reached, so it is the save exactly as the last launch left it.
        const std::string before = StoredSettings::GetString(SaveStore::key);

        ReachTitle(game);
        game.Tap("Canvas/Start");
        game.AwaitText("Account change detected");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("accounts/account change");
        // Refusing the other account has to drop the session and the remembered way of signing in,
        // yet leave the local record, its id and its stored text unchanged.
        game.Tap("No");
        game.AwaitText("Play as guest");
        EXPECT_FALSE(Backend::IsSignedIn());
        EXPECT_FALSE(StoredSettings::Has("login"));
        EXPECT_EQ(DataStorage::currentData->playfabId, install.Noted("player"));
        EXPECT_EQ(StoredSettings::GetString(SaveStore::key), before);
        ExpectNoOverlay();
    }));
}

TEST(AccountJourney, GoogleAndFacebookLinkAndUnlinkAnotherPlayersAccountIsRefusedAndSignOutStartsAfresh) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        // The panel logs each link and unlink at error level.
        for (const char* line : {"Link google success", "Link facebook success", "Unlink facebook success",
                                 "Unlink google success", "Link Facebook fail: "}) {
            game.errors.Allow(line);
        }
        EnterAsGuest(game);
        // Sam's Facebook account belongs to somebody else.
        Accounts accounts(game.GetService().Data());
        // An account is recorded under the digest of its token, so storing the digest of this
        // identity's token makes the service find it taken when the player tries to link it.
        const std::string token = StandInIdentity("Facebook").TokenOf("Sam Thistledown");
        // Creates the other player and links the identity to it in one step, before the account
        // window is opened.
        accounts.Link(accounts.Create(), {Accounts::Method::facebook, Secrets::Digest(token), "Sam Thistledown"});

        OpenAccount(game);
        game.Tap("Google/Link");
        game.Tap("Robin Ashgrove");
        Acknowledge(game, "Link google success!", "accounts/google linked");
        game.Tap("Achievements");
        game.AwaitText("No achievements yet");
        game.Run(0.5);
        game.ExpectTidyText();
        game.Screenshot("accounts/achievements");
        game.Tap("Stand In Window/Close");
        game.Run(0.5);
        game.Tap("Facebook/Link");
        game.Tap("Sam Thistledown");
        Acknowledge(game, "Link Facebook fail: That account is already linked to another player",
                    "accounts/facebook refused");
        // A refused link must also end the Facebook session, or the next attempt would go on with
        // the same identity.
        EXPECT_FALSE(Facebook::Current().IsLoggedIn());
        game.Tap("Facebook/Link");
        game.Tap("Robin Ashgrove");
        Acknowledge(game, "Link Facebook success!", "accounts/facebook linked");
        game.AwaitText("Unlink");
        game.ExpectTidyText();
        game.Screenshot("accounts/both linked");

        // Once an account is linked, the same button offers to unlink it and asks first.
        game.Tap("Facebook/Link");
        game.AwaitText("Unlink Facebook?");
        game.Tap("Yes");
        Acknowledge(game, "Unlink Facebook success!", "accounts/facebook unlinked");
        game.Run(0.5);
        // Without this rule the player could cut off the last outside way back into the account.
        EXPECT_FALSE(game.CanTap("Google/Link")) << "the last of the two links stays";
        // With Facebook linked again, Google is no longer the last link and can be removed.
        game.Tap("Facebook/Link");
        game.Tap("Robin Ashgrove");
        Acknowledge(game, "Link Facebook success!", "accounts/facebook linked again");
        game.Tap("Google/Link");
        game.Tap("Yes");
        Acknowledge(game, "Unlink google success!", "accounts/google unlinked");
        // Unlinking has to end the session on the device too, not just the link held by the
        // service.
        EXPECT_FALSE(PlayGames::Current().IsAuthenticated());
        ExpectNoOverlay();

        // Makes the saved copy differ from a new record, so finding it again after the sign-out
        // means something.
        DataStorage::AddGold(300);
        TapSave(game);
        Acknowledge(game, "Save Complete", "accounts/saved before sign-out");
        install.Note("gold", std::to_string(DataStorage::GetGold()));
        install.Note("device", Device::Id());
        game.Tap("Sign Out");
        game.AwaitText("Are you sure you want to logout?");
        game.Screenshot("accounts/sign out");
        game.Tap("Yes");
        AwaitScene(game, "Start");
        EXPECT_FALSE(Backend::IsSignedIn());
        EXPECT_FALSE(StoredSettings::Has("login"));
        // Signing out replaces the record: the id is empty and the gold is back to what
        // SaveDataSecure::New() gives.
        EXPECT_TRUE(DataStorage::currentData->playfabId.empty());
        EXPECT_EQ(DataStorage::GetGold(), SaveDataSecure::New()->gold);
    }));
    EXPECT_TRUE(install.Launch([&](Game& game) {
        ReachTitle(game);
        // Read before signing in, so it shows what the sign-out left on disk.
        EXPECT_FALSE(DataStorage::currentData->prologueDone) << "a fresh record";
        OpenPrompt(game);
        game.Screenshot("accounts/prompt after sign-out");
        // The device and the account outlive the sign-out, so the guest finds the cloud copy again.
        EXPECT_EQ(Device::Id(), install.Noted("device"));
        game.Tap("Sign In Prompt/Guest");
        Acknowledge(game, "Load Complete", "accounts/guest again");
        EXPECT_EQ(std::to_string(DataStorage::GetGold()), install.Noted("gold"));
    }));
}

TEST(AccountJourney, EachFailedSignInSaysWhyAndLeavesNoOverlayAndTheSaveAsItWas) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Accounts accounts(game.GetService().Data());
        const std::string robin = accounts.Create();
        // The account is made in the service directly, so the game's forms are used for signing in
        // only.
        accounts.Link(robin, {Accounts::Method::username, "robin", "robin"});
        accounts.SetPassword(robin, "honey-pot");
        game.errors.Allow("Error logging in:");

        ReachTitle(game);
        // Writes the record first, so there is a stored text to compare after each failure.
        DataStorage::Save();
        const std::string before = StoredSettings::GetString(SaveStore::key);
        OpenPrompt(game);
        game.Tap("Sign In Prompt/Username");
        game.Type("Username Form/Id", "robin");
        // Deliberately not the password set above; it differs in its last three letters.
        game.Type("Username Form/Password", "honey-jar");
        using enum Service::Fault;
        // With no fault the service itself refuses the password. A service that is down and one
        // that hangs read the same to the player, and an answer that cannot be understood has its
        // own message.
        for (const auto& [fault, message] : {std::pair(none, "Invalid username or password (error 1003)"),
                                             std::pair(down, "Can't connect to server (error 2)"),
                                             std::pair(hang, "Can't connect to server (error 2)"),
                                             std::pair(rubbish, "The server's answer makes no sense (error 3)")}) {
            // Limits the fault to the backend's paths.
            game.GetService().SetFault(fault, "/backend/");
            game.Tap("Username Form/Sign In");
            // A hanging request fails only when the client gives up, so the whole timeout has to
            // be played through.
            if (fault == hang) game.Run(Backend::timeout);
            Acknowledge(game, message, fmt::format("accounts/sign-in fault {}", static_cast<int>(fault)));
            ExpectNoOverlay();
            EXPECT_FALSE(Backend::IsSignedIn());
            // The stored text has to be the same to the last character, so a failed sign-in may
            // not even save again.
            EXPECT_EQ(StoredSettings::GetString(SaveStore::key), before);
            EXPECT_TRUE(game.CanTap("Username Form/Sign In")) << "the form stays open for another try";
        }
        game.GetService().SetFault(none);
        game.Tap("Username Form/Password");
        // The form keeps what was typed, so the wrong password is removed key by key: nine presses
        // for nine characters, after the tap has put the focus in the field.
        for (size_t i = 0; i < std::string("honey-jar").size(); ++i) game.PressKey(Key::backspace);
        game.Type("Username Form/Password", "honey-pot");
        game.Tap("Username Form/Sign In");
        // This account has no cloud copy, so the player begins with the prologue.
        AwaitScene(game, "Dialogue");
        EXPECT_TRUE(Backend::IsSignedIn());
        EXPECT_FALSE(ProtectedSettings::GetString("password").empty());
        EXPECT_EQ(StoredSettings::GetString("password"), "") << "kept only in the protected store";
    }));
}

TEST(AccountJourney, TheDebugScenesBackendPanelWritesAndReadsItsSampleRecord) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        EnterAsGuest(game);
        UIFunctions::GoToSceneStatic("Debug Scene");
        AwaitScene(game, "Debug Scene");
        game.Tap("Keys/Backend");
        game.Run(0.5);
        // Both values have to be on screen together; used after the upload and again after the
        // download.
        const auto stats = [&] { return game.Sees("health: 2") && game.Sees("nick: Robin"); };
        // Downloads before anything was uploaded, which has to end without changing the sample.
        game.Tap("Backend Test/Download");
        game.Run(1);
        EXPECT_TRUE(game.Sees("health: 0")) << "nothing stored yet leaves the record as it is";
        // Each tap adds one, so two bring health from 0 to 2.
        game.Tap("Backend Test/Health");
        game.Tap("Backend Test/Health");
        game.Type("Backend Test/Nick", "Robin");
        game.Tap("Backend Test/Upload");
        game.Run(1);
        EXPECT_TRUE(stats());
        // Takes health to 3 and level to 1 on this side only; the download then has to bring back
        // 2 and 0.
        game.Tap("Backend Test/Health");
        game.Tap("Backend Test/Level");
        game.Tap("Backend Test/Download");
        game.Run(1);
        EXPECT_TRUE(stats()) << "the stored record replaces the changed one";
        EXPECT_TRUE(game.Sees("level: 0"));
        game.ExpectTidyText();
        game.Screenshot("accounts/backend test panel");
    }));
}

TEST(AccountJourney, AReturningPlayerGoesOnOnceTheRememberedSignInSucceedsOrIsCancelled) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        EnterAsGuest(game);
        // Gives the record some progress and saves it at once, so the launches below meet a player
        // who has played before.
        DataStorage::currentData->stageResults["1-1"] = {42};
        DataStorage::Save();
    }));
    EXPECT_TRUE(install.Launch([&](Game& game) {
        ReachTitle(game);
        game.Tap("Canvas/Start");
        AwaitScene(game, "Character Select");
        EXPECT_TRUE(Backend::IsSignedIn()) << "by the device, without a question";
        // Changes the remembered way of signing in, so that the next launch tries Google instead
        // of the device.
        StoredSettings::SetString("login", "google");
    }));
    EXPECT_TRUE(install.Launch([&](Game& game) {
        game.errors.Allow("Login Google Error");
        ReachTitle(game);
        game.Tap("Canvas/Start");
        // Closing the window without choosing an identity makes the remembered sign-in fail.
        game.Tap("Stand In Window/Close");
        game.AwaitText("Login ID Google Error");
        game.Tap("Message Answers/OK");
        // Gives the game time to move on by itself, which it must not do after a failure.
        game.Run(1);
        EXPECT_EQ(Scenes::ActiveName(), "Start") << "a failed sign-in waits for another way or a cancel";
        game.Screenshot("accounts/returning player prompt");
        game.Tap("Sign In Prompt/Cancel");
        // Cancelling lets the player carry on with the local record, not signed in.
        AwaitScene(game, "Character Select");
        EXPECT_FALSE(Backend::IsSignedIn());
        ExpectNoOverlay();
    }));
}

TEST(AccountJourney, ACloudSaveThatCannotReachTheServiceSaysSoAndKeepsTheLocalSave) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        // A failed read logs the backend's report.
        game.errors.Allow("Got error retrieving user data");
        game.errors.Allow("(error ");
        EnterAsGuest(game);
        OpenAccount(game);
        const int gold = DataStorage::GetGold();
        using enum Service::Fault;
        // Set only after the guest has entered, and only for reading the player's data, so the
        // sign-in works and the failure falls on the read that comes before a cloud save.
        for (const Service::Fault fault : {down, hang, fail, rubbish}) {
            game.GetService().SetFault(fault, "/backend/Client/GetUserData");
            // The account window stays open after each failure, so the next round can save again
            // from the same place.
            TapSave(game);
            if (fault == hang) game.Run(Backend::timeout);
            Acknowledge(game, "Can't connect to cloud save",
                        fmt::format("accounts/save fault {}", static_cast<int>(fault)));
            ExpectNoOverlay();
            EXPECT_EQ(DataStorage::GetGold(), gold);
            // A failed read is no reason to end the session.
            EXPECT_TRUE(Backend::IsSignedIn());
        }
    }));
}

TEST(AccountJourney, TheSignInAndTheAccountWindowReadTidilyInEveryLanguage) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        EnterAsGuest(game);
        for (const char* language : {"EN", "ID", "PT", "ES", "CN", "JP", "KR"}) {
            // Choosing a language brings the menu up again, which is why the scene is awaited and
            // the announcement may have to be closed once more.
            UIFunctions::SelectLanguage(language);
            game.Run(0.5);
            AwaitScene(game, "Character Select");
            if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
            OpenAccount(game);
            game.ExpectTidyText();
            game.Screenshot(fmt::format("accounts/account {}", language));
            // Each window is closed before the next step, so every language starts from the bare
            // menu. The buttons are found by object path, which does not change with the language.
            game.Tap("Account Window/Close");
            // Opened directly, since a player already signed in would not be shown the prompt on
            // the way.
            GooglePlayController::instance->ShowPrompt();
            game.Run(0.5);
            game.ExpectTidyText();
            game.Screenshot(fmt::format("accounts/sign-in prompt {}", language));
            game.Tap("Sign In Prompt/Username");
            game.Run(0.5);
            game.ExpectTidyText();
            game.Screenshot(fmt::format("accounts/username form {}", language));
            game.Tap("Username Form/Close");
            game.Tap("Sign In Prompt/Close");
            game.Run(0.5);
        }
    }));
}

TEST(AccountJourney, ANewPlayerWhoseCloudCopyCannotBeReadStaysOnTheTitleAndOneWhoCancelsPlays) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        game.errors.Allow("Got error retrieving user data");
        game.errors.Allow("(error ");
        ReachTitle(game);
        // Spoils only the reading of player data: the guest signs in, and the failure comes when
        // the game looks for a cloud copy.
        game.GetService().SetFault(Service::Fault::rubbish, "/backend/Client/GetUserData");
        OpenPrompt(game);
        game.Tap("Sign In Prompt/Guest");
        Acknowledge(game, "Load game fail!\nFail to get and parse data", "accounts/load game fail");
        // Going on would start a new game beside a cloud copy that may exist but could not be
        // read.
        EXPECT_EQ(Scenes::ActiveName(), "Start");
        ExpectNoOverlay();

        game.GetService().SetFault(Service::Fault::none);
        // Without forgetting both the credentials and the way of signing in, the start button
        // would repeat the guest's sign-in instead of showing the prompt.
        GooglePlayController::ForgetCredentials();
        StoredSettings::Delete("login");
        OpenPrompt(game);
        game.Tap("Sign In Prompt/Cancel");
        // Cancelling starts the prologue with the local record, although the service is working
        // again.
        AwaitScene(game, "Dialogue");
        EXPECT_FALSE(Backend::IsSignedIn());
    }));
}
