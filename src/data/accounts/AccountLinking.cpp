/*
 * Shows which sign-ins belong to the player's account and lets the player link or unlink them,
 * register a username or sign out. Refresh is the centre: it asks the backend for the account and
 * rebuilds texts and buttons from the answer, and successful changes lead back to it. Linking runs
 * through callbacks that may arrive after the panel is gone, so they hold a Ref to it and test
 * that before touching it. The panel keeps no copy of the link state, only the count of tries left
 * after an error.
 */
#include "data/accounts/AccountLinking.h"

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/navigation/UIFunctions.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/accounts/GooglePlayController.h"
#include "data/accounts/PlayfabRegister.h"
#include "data/hub/DataStorage.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/Application.h"
#include "platform/services/Facebook.h"
#include "platform/services/PlayGames.h"
#include "platform/services/backend/Backend.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace {

// The same text adds and removes a loading notice, so both calls must use the constant.
constexpr const char* facebookLoading = "Linking facebook";
constexpr const char* googleLoading = "Linking google";
constexpr const char* linkedColor = "<color=#00ff00>";

bool IsAlreadyLinked(const BackendError& error) {
    return error.code == BackendErrorCode::accountAlreadyLinked;
}

// The log keeps the English text while the player sees the text in `shown`, which callers may have
// translated.
void ShowAndLog(const std::string& english, const std::string& shown) {
    MyLog::LogError(english);
    PopUp::Message(shown);
}

}  // namespace

void AccountLinking::Describe(Type<AccountLinking>& type) {
    type.Field("idText", &AccountLinking::idText);
    type.Field("idText2", &AccountLinking::idText2);
    type.Field("facebookIdText", &AccountLinking::facebookIdText);
    type.Field("googleIdText", &AccountLinking::googleIdText);
    type.Field("usernameText", &AccountLinking::usernameText);
    type.Field("loggedInPanel", &AccountLinking::loggedInPanel);
    type.Field("loginButton", &AccountLinking::loginButton);
    type.Field("linkGoogleButton", &AccountLinking::linkGoogleButton);
    type.Field("linkFacebookButton", &AccountLinking::linkFacebookButton);
    type.Field("linkUsernameButton", &AccountLinking::linkUsernameButton);
    type.Action("Refresh", &AccountLinking::Refresh);
    type.Action("SignOut", &AccountLinking::SignOut);
    type.Action("LinkUsername", &AccountLinking::LinkUsername);
}
REGISTER_TYPE(AccountLinking);

void AccountLinking::OnStart() {
    // OnEnable refreshes only once this is set, so an opening that comes before OnStart leaves the
    // first Refresh to the call below.
    started = true;
    loginButton->onClick.Subscribe(this, [] { GooglePlayController::LoginPlayfab(); });
    GooglePlayController::onLoggedIn.Subscribe(this, &AccountLinking::Refresh);
    Refresh();
    // The registration panel belongs to GooglePlayController, whose instance must exist by now.
    // The handlers below and LinkUsername rely on this reference.
    playfabRegister = GooglePlayController::instance->playfabRegister;
    // Raised for a username bound to the present account; a newly registered account goes through
    // OnRegistered instead.
    playfabRegister->onBind.Subscribe(this, [this] {
        PopUp::Message("Account link success!");
        playfabRegister->GetComponent<Transition>()->OutTransition(false);
        Refresh();
    });
    playfabRegister->onErrorRegister.Subscribe(this, [](const std::string& report) {
        PopUp::Message(report);
        MyLog::LogError(report);
    });
    playfabRegister->onRegister.Subscribe(this, &AccountLinking::OnRegistered);
}

void AccountLinking::OnEnable() {
    // The panel opens again and again: each opening reads the account anew, with its own tries after an error.
    retries = triesAfterError;
    if (started) Refresh();
}

void AccountLinking::OnRegistered(const std::string& playerId) {
    // A new account counts as a username sign-in to it.
    GooglePlayController::instance->RememberUsername(playerId, playfabRegister->usernameInput->Text(),
                                                     playfabRegister->passwordInput->Text());
    playfabRegister->GetComponent<Transition>()->OutTransition(false);
    Refresh();
}

void AccountLinking::Refresh() {
    // The id from the local record shows at once, even when signed out; the backend's answer
    // replaces it later.
    idText2->SetText(DataStorage::currentData->playfabId);
    const bool signedIn = Backend::IsSignedIn();
    loginButton->Self().SetActive(!signedIn);
    loggedInPanel->SetActive(signedIn);
    if (!signedIn) return;
    const Ref<AccountLinking> self = this;
    Backend::GetAccountInfo(
        [self](const Backend::AccountInfo& info) {
            if (!self) return;
            // An answer restores the full number of tries, so only errors in a row use them up.
            self->retries = triesAfterError;
            self->idText->SetText(info.playerId);
            self->idText2->SetText(info.playerId);
            const bool facebook = info.facebookName.has_value(), google = info.googleName.has_value();
            self->ShowLinked(*self->facebookIdText, info.facebookName);
            // The two flags change places between the Facebook and the Google call: each service
            // may be unlinked only while the other is linked. A username does not count as the
            // other one.
            self->SetLinkButton(*self->linkFacebookButton, facebook, google, "Unlink Facebook?",
                                &AccountLinking::LinkFacebook);
            self->ShowLinked(*self->googleIdText, info.googleName);
            self->SetLinkButton(*self->linkGoogleButton, google, facebook, "Unlink Google?",
                                &AccountLinking::LinkGoogle);
            self->ShowLinked(*self->usernameText, info.username);
            // Refresh runs many times, and without clearing, one click would open the registration
            // once for each earlier refresh.
            self->linkUsernameButton->onClick.ClearAll();
            // A username can be added but not removed here, so its button disappears once there is
            // one.
            self->linkUsernameButton->Self().SetActive(!info.username);
            if (!info.username) self->linkUsernameButton->onClick.Subscribe(self, [self] { self->LinkUsername(); });
        },
        [self](const BackendError&) {
            // Asks again a few times while the panel stays open, rather than without end.
            if (!self || self->retries-- <= 0 || !self->Self().IsActiveInHierarchy()) return;
            // The new Refresh may fail and come back here with one try fewer, until none is left
            // or the panel is closed.
            ExtendedBehaviour::WaitSeconds(*self, Wait::RealSeconds(secondsBetweenTries), [self] { self->Refresh(); });
        });
}

// A name that is present but empty still counts as linked; only a missing one shows the red text.
void AccountLinking::ShowLinked(Label& label, const std::optional<std::string>& name) const {
    label.SetText(name ? linkedColor + *name + "</color>"
                       : "<color=#ff2020>" + LanguageController::Translate("Not yet linked") + "</color>");
}

// `link` is the method for the service; it gets true to link and false to unlink. Old handlers are
// cleared first, since the button may have had the opposite task before.
void AccountLinking::SetLinkButton(Button& button, bool linked, bool unlinkable, const std::string& question,
                                   void (AccountLinking::*link)(bool)) {
    button.onClick.ClearAll();
    const Ref<AccountLinking> self = this;
    if (linked) {
        button.onClick.Subscribe(this, [self, question, link] {
            // Unlinking asks first. The panel may be gone by the time the player answers, so it is
            // tested again.
            PopUp::Confirmation(question, [self, link] {
                if (self) ((*self).*link)(false);
            });
        });
    } else {
        button.onClick.Subscribe(this, [self, link] { ((*self).*link)(true); });
    }
    button.Self().At("Text").GetComponent<Label>()->SetText(LanguageController::Translate(linked ? "Unlink" : "Link"));
    // With only Facebook linked, its button is hidden and Google's offers to link. With both
    // linked, both offer to unlink, and with neither, both offer to link.
    button.Self().SetActive(!linked || unlinkable);
}

// Only opens the registration panel; the result comes back through the handlers set in OnStart.
void AccountLinking::LinkUsername() {
    playfabRegister->GetComponent<Transition>()->StartTransition();
}

// Needs a Facebook login, whose token it passes on. Both callers have already removed the loading
// notice, so none is handled here.
void AccountLinking::LinkFacebookStep() {
    const Ref<AccountLinking> self = this;
    Backend::LinkFacebook(
        Facebook::Current().AccessToken(),
        [self] {
            PopUp::Message("Link Facebook success!");
            MyLog::LogError("Link facebook success");
            if (self) self->Refresh();
        },
        [](const BackendError& error) {
            ShowAndLog("Link Facebook fail: " + error.message,
                       LanguageController::Format("Link Facebook fail: {0}", error.message));
            // That Facebook account is already taken. Logging out makes the next try go through
            // the login again instead of reusing the same session.
            if (IsAlreadyLinked(error)) Facebook::Current().LogOut();
        });
}

// Unlinking ends in one backend call. Linking first makes sure of a Facebook login and then goes
// on in LinkFacebookStep. Each path has to remove the loading notice added here.
void AccountLinking::LinkFacebook(bool toLink) {
    PopUp::AddLoading(facebookLoading);
    const Ref<AccountLinking> self = this;
    if (!toLink) {
        return Backend::UnlinkFacebook(
            [self] {
                PopUp::Message("Unlink Facebook success!");
                MyLog::LogError("Unlink facebook success");
                PopUp::RemoveLoading(facebookLoading);
                // Without this, the next link would find the old session and skip the login.
                if (Facebook::Current().IsLoggedIn()) Facebook::Current().LogOut();
                if (self) self->Refresh();
            },
            [](const BackendError&) {
                PopUp::Message("Unlink Facebook fail!");
                MyLog::LogError("Unlink facebook fail");
                PopUp::RemoveLoading(facebookLoading);
            });
    }
    if (Facebook::Current().IsLoggedIn()) {
        PopUp::RemoveLoading(facebookLoading);
        return LinkFacebookStep();
    }
    Facebook::Current().LogIn([self](const std::optional<Facebook::LoginResult>& result) {
        // Removed before the result is looked at, so none of the early returns below can leave it
        // standing.
        PopUp::RemoveLoading(facebookLoading);
        // This test must come first, because the later ones read the result.
        if (!result) return ShowAndLog("Link FB Error: Null response", "Link FB Error: Null response");
        if (!result->error.empty()) {
            return ShowAndLog("Link FB Error: " + result->error,
                              LanguageController::Format("Link FB Error: {0}", result->error));
        }
        // A cancelled dialog counts as a failure only if no login exists; with one, the linking
        // goes on.
        if (result->cancelled && !Facebook::Current().IsLoggedIn()) {
            return ShowAndLog("Link FB Error: Cancelled", "Link FB Error: Cancelled");
        }
        if (result->rawAnswer.empty())
            return ShowAndLog("Link FB Error: Empty response", "Link FB Error: Empty response");
        if (self) self->LinkFacebookStep();
    });
}

// Unlike Facebook, linking authenticates on every try, and the loading notice stays until the
// backend has answered. Each outcome therefore removes it itself.
void AccountLinking::LinkGoogle(bool toLink) {
    PopUp::AddLoading(googleLoading);
    const Ref<AccountLinking> self = this;
    if (!toLink) {
        return Backend::UnlinkGoogle(
            [self] {
                PopUp::Message("Unlink google success!");
                MyLog::LogError("Unlink google success");
                PopUp::RemoveLoading(googleLoading);
                if (PlayGames::Current().IsAuthenticated()) PlayGames::Current().SignOut();
                if (self) self->Refresh();
            },
            [](const BackendError&) {
                PopUp::Message("Unlink google fail!");
                MyLog::LogError("Unlink google fail");
                PopUp::RemoveLoading(googleLoading);
            });
    }
    PlayGames::Current().Authenticate([self](bool success) {
        if (!success) {
            MyLog::LogError("Link google login Error");
            PopUp::Message("Link google fail");
            return PopUp::RemoveLoading(googleLoading);
        }
        // The auth code is read only after a successful sign-in. The link is made even if the
        // panel has gone meanwhile; only the refresh depends on it.
        Backend::LinkGoogle(
            PlayGames::Current().ServerAuthCode(),
            [self] {
                PopUp::Message("Link google success!");
                MyLog::LogError("Link google success");
                PopUp::RemoveLoading(googleLoading);
                if (self) self->Refresh();
            },
            [](const BackendError& error) {
                ShowAndLog("Link google fail: " + error.message,
                           LanguageController::Format("Link google fail: {0}", error.message));
                // Signs out of the Google account that is already taken, so that the next try
                // starts from a new sign-in.
                if (IsAlreadyLinked(error)) PlayGames::Current().SignOut();
                PopUp::RemoveLoading(googleLoading);
            });
    });
}

void AccountLinking::SignOut() {
    if (!Backend::IsSignedIn()) {
        // The session has already ended, so the panel is brought up to date and shows the login
        // button again.
        Refresh();
        return PopUp::Message("Not logged in");
    }
    PopUp::Confirmation("Are you sure you want to logout? Be sure to save first", [] {
        // The order matters: the stored settings are deleted after the sign-out and before Load,
        // which would otherwise still find the old record's data.
        GooglePlayController::SignOutEverywhere();
        StoredSettings::DeleteAll();
        // With nothing stored, the hub starts a new record.
        if (!DataStorage::Load()) {
            MyLog::LogError("A new record could not be started after the sign-out");
            // The hub cannot go on without a record, so the game closes instead of entering the
            // next scene.
            return Application::Quit();
        }
        UIFunctions::GoToSceneStatic("Start");
    });
}
