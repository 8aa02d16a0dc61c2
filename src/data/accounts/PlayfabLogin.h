#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

class InputField;

/// The username form: a username or an e-mail address, and a password.
class PlayfabLogin final : public Component {
public:
    static void Describe(Type<PlayfabLogin>& type);

    /// With what the form holds.
    void Login();
    void Login(const std::string& id, const std::string& password);
    /// Whether the whole text, trimmed and without a dot at its end, is one mail address.
    static bool IsValidEmail(const std::string& text);

    const std::string& EnteredId() const;
    const std::string& EnteredPassword() const;

    /// The backend id of this run's last successful username sign-in.
    static inline std::optional<std::string> id;

    /// Carries the player id.
    Event<const std::string&> onLogIn;
    /// Carries the backend's error report.
    Event<const std::string&> onErrorLogIn;

    Ref<InputField> idInput;
    Ref<InputField> passwordInput;
};
