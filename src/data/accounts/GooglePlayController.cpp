/*
 * Finds a way to sign the player in and reports to whoever asked. LoginPlayfab stores the request
 * in the static `callbackLogin` and `onLoginCancel`, then starts the remembered method or opens
 * the prompt. A backend sign-in records the account id first and then runs `callbackLogin`, which
 * leads to CompleteLogin: it compares the account with the one the save is bound to before the
 * caller hears of success. A failed Google, Facebook or username attempt leaves the request
 * stored, so a later attempt from the prompt can still finish it. Google and Facebook attempts
 * share one time-out and one attempt counter.
 */
#include "data/accounts/GooglePlayController.h"

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/accounts/PlayfabLogin.h"
#include "data/accounts/PlayfabRegister.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveStore.h"
#include "data/utility/ExtendedBehaviour.h"
#include "liveops/mail/MailboxSystem.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/services/Device.h"
#include "platform/services/Facebook.h"
#include "platform/services/PlayGames.h"
#include "platform/services/backend/Backend.h"
#include "platform/storage/ProtectedSettings.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Label.h"

namespace {

// A stored value other than "google", "facebook", "username" or "deviceId" matches no branch of
// LoginPlayfab and leads to the prompt, so renaming one of them loses the remembered way in.
constexpr const char* loginKey = "login";
constexpr const char* idKey = "id";
constexpr const char* passwordKey = "password";
/// The pending names of the device sign-in and of the others.
constexpr const char* deviceLoading = "logging in";
constexpr const char* loginLoading = "Logging in";

SaveDataSecure& Record() {
    return *DataStorage::currentData;
}

}  // namespace

void GooglePlayController::Describe(Type<GooglePlayController>& type) {
    type.Field("saveDescText", &GooglePlayController::saveDescText);
    type.Field("loginPrompt", &GooglePlayController::loginPrompt);
    type.Field("playfabLogin", &GooglePlayController::playfabLogin);
    type.Field("playfabRegister", &GooglePlayController::playfabRegister);
    // Static, so that buttons of every scene reach the one instance.
    type.Action("LoginGuest", +[] { instance->LoginGuest(); });
    type.Action("LoginGoogle", +[] { instance->LoginGoogle(); });
    type.Action("LoginFacebook", +[] { instance->LoginFacebook(); });
    type.Action("LoginUsernameUI", +[] { instance->LoginUsernameUI(); });
    type.Action("CancelLogin", +[] { instance->CancelLogin(); });
    type.Action("ShowAchievements", +[] { instance->ShowAchievements(); });
    type.Action("SaveConfirmation", +[] { instance->SaveConfirmation(); });
    type.Action("ShowSelectUI", &GooglePlayController::ShowSelectUI);
    type.Action("ShowUsernameForm", +[] { instance->playfabLogin->GetComponent<Transition>()->StartTransition(); });
    type.Action("LoginPlayfab", +[] { LoginPlayfab(); });
}
REGISTER_TYPE(GooglePlayController);
STARTUP_HOOK(GooglePlayController, OnRun, -20);

void GooglePlayController::OnRun() {
    Spawn(Resources::Load<GooglePlayController>("Accounts"));
}

void GooglePlayController::OnCreate() {
    Self().MakePersistent();
    instance = this;
    PlayGames::Current().Activate({.savedGames = true, .oauthScope = "profile", .requestServerAuthCode = true});
}

void GooglePlayController::OnStart() {
    MyLog::Log("logging in");
    Facebook::Current().Initialise({});
    // The username form answers through these two events rather than a callback, so both
    // LoginUsername and LoginUsernameUI end in the handlers subscribed here.
    playfabLogin->onLogIn.Subscribe(this, &GooglePlayController::OnUsernameLogin);
    playfabLogin->onErrorLogIn.Subscribe(this, &GooglePlayController::OnUsernameError);
}

void GooglePlayController::LoginPlayfab(Callback callback) {
    errorLoginMessage = "";
    const Callback combined = [callback](bool success) {
        if (success) MailboxSystem::RefreshPlayfabData();
        if (callback) callback(success);
    };
    // Cancel goes to `combined` directly, since CompleteLogin would answer false by opening the
    // prompt again instead of telling the caller.
    onLoginCancel = [combined] { combined(false); };
    callbackLogin = std::bind_front(CompleteLogin, combined);
    // Even with a session open the call passes through CompleteLogin, so the account check still
    // comes before the callback.
    if (Backend::IsSignedIn()) return RunCallbackLogin(true);
    // A save with a Google id but no stored method counts as a Google one: with `googleId` "g7"
    // the key becomes "google" and LoginGoogle runs.
    if (!StoredSettings::Has(loginKey) && !Record().googleId.empty()) StoredSettings::SetString(loginKey, "google");
    const std::string method = StoredSettings::GetString(loginKey);
    if (method == "google") return instance->LoginGoogle();
    if (method == "facebook") return instance->LoginFacebook();
    if (method == "username") return instance->LoginUsername();
    if (method == "deviceId") return instance->LoginGuest();
    instance->ShowPrompt();
}

// False keeps `callbackLogin` in place and opens the prompt, so the next attempt can still serve
// the same caller. When CheckAccountChange takes over, the caller is not called here; if the
// player declines, the prompt again serves the stored request.
void GooglePlayController::CompleteLogin(Callback combined, bool success) {
    if (!success) return instance->ShowPrompt();
    if (instance->CheckAccountChange()) return;
    combined(true);
    instance->HidePrompt();
}

void GooglePlayController::RunCallbackLogin(bool success) {
    if (callbackLogin) callbackLogin(success);
}

// The guard matters because a failure can ask twice: the time-out of a Facebook attempt opens the
// prompt through CompleteLogin and then calls this directly.
void GooglePlayController::ShowPrompt() {
    if (!IsPromptShown()) loginPrompt->GetComponent<Transition>()->StartTransition();
}

void GooglePlayController::HidePrompt() {
    if (IsPromptShown()) loginPrompt->GetComponent<Transition>()->OutTransition(false);
}

bool GooglePlayController::IsPromptShown() const {
    return loginPrompt->IsActive();
}

// A failed device sign-in also ends here, so it too leaves the message "cancelled". The message is
// set before `onLoginCancel` runs, so the caller can already read it when it gets false.
void GooglePlayController::CancelLogin() {
    HidePrompt();
    errorLoginMessage = "cancelled";
    if (onLoginCancel) onLoginCancel();
    StoredSettings::SetString(loginKey, "");
}

// Both ids must be set before RunCallbackLogin, because CheckAccountChange compares them. An
// unbound save with id "A1" becomes bound to "A1" and passes; a save bound to "B2" keeps "B2",
// differs from "A1" and brings up the question.
void GooglePlayController::OnSignedIn(const std::string& id, const std::string& method, bool raiseLoggedIn) {
    if (Record().playfabId.empty()) Record().playfabId = id;
    playfabId = id;
    StoredSettings::SetString(loginKey, method);
    RunCallbackLogin(true);
    if (raiseLoggedIn) onLoggedIn.Raise();
}

void GooglePlayController::LoginGuest() {
    HidePrompt();
    const bool registering = Record().playfabId.empty();
    PopUp::AddLoading(deviceLoading);
    const Backend::DeviceLogin device{Device::Id(), Device::Model(), Device::OperatingSystem(), registering};
    const Ref<GooglePlayController> self = this;
    Backend::LoginWithDevice(
        device,
        [self, registering](const std::string& id) {
            PopUp::RemoveLoading(deviceLoading);
            if (!self) return;
            // A bound save accepts only its own account from the device: bound to "B2" and
            // answered "A1", the new session is dropped and the attempt fails, without the account
            // question.
            if (id != Record().playfabId && !registering) {
                ForgetCredentials();
                return self->LoginGuestFail();
            }
            self->OnSignedIn(id, "deviceId", true);
        },
        [self](const BackendError& error) {
            MyLog::LogError(error.Report());
            if (self) self->LoginGuestFail();
        });
}

void GooglePlayController::LoginGuestFail() {
    PopUp::RemoveLoading(deviceLoading);
    CancelLogin();
}

// Each attempt gets its own number. Started as 3 and timed out, the counter moves to 4, so an
// answer that still carries 3 is ignored and cannot sign in behind the open prompt.
void GooglePlayController::StartTimeOut(bool reportFailure) {
    const int attempt = ++loginAttempt;
    loginTimeOut = ExtendedBehaviour::WaitSeconds(*this, loginTimeLimit, [this, attempt, reportFailure] {
        MyLog::Log("Login time out");
        PopUp::Message("Login time out");
        PopUp::RemoveLoading(loginLoading);
        loginTimeOut = {};
        // A later answer to this attempt finds another number.
        if (attempt == loginAttempt) ++loginAttempt;
        if (reportFailure) RunCallbackLogin(false);
        ShowPrompt();
    });
}

void GooglePlayController::StopTimeOut() {
    loginTimeOut.Stop();
    loginTimeOut = {};
}

void GooglePlayController::LoginGoogle() {
    if (IsWaiting()) return;
    StartTimeOut(false);
    // Read after StartTimeOut, which raises the counter; read before it, the number would not
    // match and the answer would be dropped.
    const int attempt = loginAttempt;
    PopUp::AddLoading(loginLoading);
    const Ref<GooglePlayController> self = this;
    PlayGames::Current().Authenticate([self, attempt](bool success) {
        if (!self || attempt != self->loginAttempt) return;
        // The time limit covers only the answer of Play Games; the backend request below runs
        // without it and ends by its own callbacks.
        self->StopTimeOut();
        PopUp::RemoveLoading(loginLoading);
        MyLog::Log(std::string("success login google play: ") + (success ? "True" : "False"));
        if (!success) {
            MyLog::LogError("Login Google Error");
            PopUp::Message("Login ID Google Error");
            RunCallbackLogin(false);
            return self->ShowPrompt();
        }
        const std::string code = PlayGames::Current().ServerAuthCode();
        if (Backend::IsSignedIn()) return RunCallbackLogin(true);
        PopUp::AddLoading(loginLoading);
        Backend::LoginWithGoogle(
            code,
            [self](const std::string& id) {
                PopUp::RemoveLoading(loginLoading);
                if (self) self->OnSignedIn(id, "google", true);
            },
            [self](const BackendError& error) {
                PopUp::RemoveLoading(loginLoading);
                MyLog::LogError("Login Playfab Google Error: " + error.message);
                PopUp::Message(LanguageController::Format("Login Google Error: {0}", error.message));
                if (self) self->ShowPrompt();
            });
    });
}

void GooglePlayController::LoginFacebookBackend() {
    MyLog::Log("success login FB");
    PopUp::AddLoading(loginLoading);
    const Ref<GooglePlayController> self = this;
    Backend::LoginWithFacebook(
        Facebook::Current().AccessToken(),
        [self](const std::string& id) {
            PopUp::RemoveLoading(loginLoading);
            if (self) self->OnSignedIn(id, "facebook", true);
        },
        [self](const BackendError& error) {
            PopUp::RemoveLoading(loginLoading);
            MyLog::LogError("Login Playfab FB Error: " + error.message);
            PopUp::Message(LanguageController::Format("Login ID Facebook Error: {0}", error.message));
            if (self) self->ShowPrompt();
        });
}

void GooglePlayController::LoginFacebook() {
    MyLog::Log("login facebook");
    if (IsWaiting()) return;
    Facebook& facebook = Facebook::Current();
    const Ref<GooglePlayController> self = this;
    if (!facebook.IsInitialised()) {
        return facebook.Initialise([self] {
            if (self) self->LoginFacebook();
        });
    }
    if (facebook.IsLoggedIn()) return LoginFacebookBackend();
    StartTimeOut(true);
    const int attempt = loginAttempt;
    PopUp::AddLoading(loginLoading);
    facebook.LogIn([self, attempt](const std::optional<Facebook::LoginResult>& result) {
        if (!self || attempt != self->loginAttempt) return;
        self->StopTimeOut();
        PopUp::RemoveLoading(loginLoading);
        // The order matters: a missing result must be ruled out before its members are read. A
        // cancelled dialog counts as a failure only without an open session, so cancelled but
        // still logged in, with a non-empty answer, goes on to the backend.
        std::string failure;
        if (!result) {
            failure = "Login FB Error: Null response";
        } else if (!result->error.empty()) {
            MyLog::LogError("Login FB Error: " + result->error);
            PopUp::Message(LanguageController::Format("Login FB Error: {0}", result->error));
            return RunCallbackLogin(false);
        } else if (result->cancelled && !Facebook::Current().IsLoggedIn()) {
            failure = "Login FB Error: Cancelled";
        } else if (result->rawAnswer.empty()) {
            failure = "Login FB Error: Empty response";
        }
        if (failure.empty()) return self->LoginFacebookBackend();
        MyLog::LogError(failure);
        PopUp::Message(failure);
        RunCallbackLogin(false);
    });
}

void GooglePlayController::LoginUsername() {
    MyLog::Log("login username");
    const std::string id = ProtectedSettings::GetString(idKey);
    if (id.empty()) return ShowPrompt();
    PopUp::AddLoading(loginLoading);
    playfabLogin->Login(id, ProtectedSettings::GetString(passwordKey));
}

void GooglePlayController::LoginUsernameUI() {
    MyLog::Log("login username");
    PopUp::AddLoading(loginLoading);
    playfabLogin->Login();
}

void GooglePlayController::OnUsernameLogin(const std::string& id) {
    PopUp::RemoveLoading(loginLoading);
    // An active form is taken to mean that its fields were used, so they are stored for the next
    // launch. Otherwise the stored pair signed in, and the empty arguments leave it untouched.
    if (playfabLogin->Self().IsActiveInHierarchy()) {
        RememberUsername(id, playfabLogin->EnteredId(), playfabLogin->EnteredPassword());
        playfabLogin->GetComponent<Transition>()->OutTransition(false);
    } else {
        RememberUsername(id, {}, {});
    }
    RunCallbackLogin(true);
}

void GooglePlayController::RememberUsername(const std::string& id, const std::string& username,
                                            const std::string& password) {
    if (Record().playfabId.empty()) Record().playfabId = id;
    playfabId = id;
    StoredSettings::SetString(loginKey, "username");
    if (username.empty()) return;
    ProtectedSettings::SetString(idKey, username);
    ProtectedSettings::SetString(passwordKey, password);
}

void GooglePlayController::OnUsernameError(const std::string& report) {
    PopUp::RemoveLoading(loginLoading);
    RunCallbackLogin(false);
    PopUp::Message(report);
}

// Returns before the player has answered, so a caller that gets true must stop there. An unbound
// save brings up no question.
bool GooglePlayController::CheckAccountChange() {
    const std::string& bound = Record().playfabId;
    if (bound.empty() || bound == playfabId) return false;
    PopUp::Confirmation(
        "Account change detected. Continuing here will delete all local data. Continue?",
        [] {
            // Deleting comes first so that Load cannot bring back the old save. The record must no
            // longer carry the old account id, or the LoginPlayfab inside LoadGame would ask the
            // same question again.
            StoredSettings::Delete(SaveStore::key);
            DataStorage::Load();
            instance->LoadGame(false, {});
        },
        [] {
            // With the session left open, the next LoginPlayfab would take the signed-in path and
            // meet the same question.
            SignOutEverywhere();
            StoredSettings::Delete(loginKey);
            instance->ShowPrompt();
        });
    return true;
}

void GooglePlayController::SignOutEverywhere() {
    if (PlayGames::Current().IsAuthenticated()) PlayGames::Current().SignOut();
    if (Facebook::Current().IsLoggedIn()) Facebook::Current().LogOut();
    if (Backend::IsSignedIn()) ForgetCredentials();
}

// The record keeps its own `playfabId`: the save stays bound, and a later sign-in with another
// account is still noticed.
void GooglePlayController::ForgetCredentials() {
    Backend::ForgetAllCredentials();
    PlayfabLogin::id.reset();
    playfabId.clear();
}

void GooglePlayController::ShowAchievements() {
    PlayGames::Current().ShowAchievements();
}
