#pragma once

#include <string>

#include "platform/scene/Component.h"

class InputField;

/// The register form: makes a new account with a username, or gives the signed-in one a username and password.
class PlayfabRegister final : public Component {
public:
    static void Describe(Type<PlayfabRegister>& type);

    /// Gives the signed-in account the username, else registers a new one.
    void Submit();
    void Bind();
    void Register();

    /// Carries the new player's id.
    Event<const std::string&> onRegister;
    Event<> onBind;
    /// Carries the backend's error report.
    Event<const std::string&> onErrorRegister;

    Ref<InputField> emailInput;
    Ref<InputField> usernameInput;
    Ref<InputField> passwordInput;
};
