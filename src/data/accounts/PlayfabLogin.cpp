/*
 * Signs a player in with the form's text or with given values, and reports the outcome through the
 * form's two events. Text that passes as a mail address goes to the e-mail sign-in and other text
 * to the username sign-in; both share the same pair of callbacks.
 */
#include "data/accounts/PlayfabLogin.h"

#include "app/log/MyLog.h"
#include "data/accounts/BackendMessages.h"
#include "platform/core/Text.h"
#include "platform/services/MailAddress.h"
#include "platform/services/backend/Backend.h"
#include "platform/ui/controls/InputField.h"

void PlayfabLogin::Describe(Type<PlayfabLogin>& type) {
    type.Field("idInput", &PlayfabLogin::idInput);
    type.Field("passwordInput", &PlayfabLogin::passwordInput);
    type.Field("onLogIn", &PlayfabLogin::onLogIn);
    type.Field("onErrorLogIn", &PlayfabLogin::onErrorLogIn);
    // Login is overloaded, so the cast picks the one without parameters.
    type.Action("Login", static_cast<void (PlayfabLogin::*)()>(&PlayfabLogin::Login));
}
REGISTER_TYPE(PlayfabLogin);

void PlayfabLogin::Login() {
    Login(EnteredId(), EnteredPassword());
}

void PlayfabLogin::Login(const std::string& playerName, const std::string& password) {
    MyLog::Log("Logging in with ID: " + playerName);
    // The reply can arrive after the form is gone, so the callbacks hold a Ref and test it before
    // raising an event.
    const Ref<PlayfabLogin> self = this;
    const auto onSuccess = [self](const std::string& playerId) {
        MyLog::Log("Login Success");
        // The id is static and is kept even if the form no longer exists.
        id = playerId;
        if (self) self->onLogIn.Raise(playerId);
    };
    const auto onError = [self](const BackendError& error) {
        MyLog::LogError("Error logging in:" + error.Report());
        if (self) self->onErrorLogIn.Raise(BackendMessages::Shown(error));
    };
    if (IsValidEmail(playerName)) {
        Backend::LoginWithEmail(playerName, password, onSuccess, onError);
    } else {
        Backend::LoginWithUsername(playerName, password, onSuccess, onError);
    }
}

bool PlayfabLogin::IsValidEmail(const std::string& text) {
    const std::string_view trimmed = Text::Trim(text);
    if (trimmed.ends_with('.')) return false;
    const std::optional<std::string> address = MailAddress::Parse(text);
    // The parsed address must equal the trimmed text, so an address with other words around it
    // counts as a username.
    return address && *address == trimmed;
}

const std::string& PlayfabLogin::EnteredId() const {
    return idInput->Text();
}

const std::string& PlayfabLogin::EnteredPassword() const {
    return passwordInput->Text();
}
