/*
 * Sends the form's e-mail, username and password to the backend, either to create an account or to
 * add credentials to the one signed in. Submit chooses between the two by the sign-in state, each
 * success has its own event, and both failures share onErrorRegister.
 */
#include "data/accounts/PlayfabRegister.h"

#include "data/accounts/BackendMessages.h"
#include "platform/services/backend/Backend.h"
#include "platform/ui/controls/InputField.h"

void PlayfabRegister::Describe(Type<PlayfabRegister>& type) {
    type.Field("emailInput", &PlayfabRegister::emailInput);
    type.Field("usernameInput", &PlayfabRegister::usernameInput);
    type.Field("passwordInput", &PlayfabRegister::passwordInput);
    type.Field("onRegister", &PlayfabRegister::onRegister);
    type.Field("onBind", &PlayfabRegister::onBind);
    type.Field("onErrorRegister", &PlayfabRegister::onErrorRegister);
    type.Action("Submit", &PlayfabRegister::Submit);
}
REGISTER_TYPE(PlayfabRegister);

void PlayfabRegister::Submit() {
    // The state is read at the moment of submitting, so the same form registers a signed-out
    // player and binds a signed-in one.
    if (Backend::IsSignedIn()) {
        Bind();
    } else {
        Register();
    }
}

void PlayfabRegister::Bind() {
    // The form may be destroyed before the backend answers; the Ref lets the callbacks find that
    // out and raise nothing.
    const Ref<PlayfabRegister> self = this;
    Backend::AddUsernamePassword(
        {emailInput->Text(), usernameInput->Text(), passwordInput->Text()},
        [self] {
            if (self) self->onBind.Raise();
        },
        [self](const BackendError& error) {
            if (self) self->onErrorRegister.Raise(BackendMessages::Shown(error));
        });
}

void PlayfabRegister::Register() {
    const Ref<PlayfabRegister> self = this;
    Backend::RegisterUser(
        {emailInput->Text(), usernameInput->Text(), passwordInput->Text()},
        [self](const std::string& playerId) {
            if (self) self->onRegister.Raise(playerId);
        },
        [self](const BackendError& error) {
            if (self) self->onErrorRegister.Raise(BackendMessages::Shown(error));
        });
}
