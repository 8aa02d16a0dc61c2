#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/Replaceable.h"

/// Facebook login, whose access token the account backend accepts. Answers come in a later frame.
class Facebook : public Replaceable<Facebook> {
public:
    struct LoginResult {
        std::string error;
        bool cancelled = false;
        std::string rawAnswer;
    };

    using OnLogin = std::function<void(const std::optional<LoginResult>&)>;

    static std::unique_ptr<Facebook> MakeDefault();

    virtual void Initialise(std::function<void()> onReady) = 0;
    virtual bool IsInitialised() const = 0;
    /// Asks for no permission beyond the public profile.
    virtual void LogIn(OnLogin onAnswer) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void LogOut() = 0;
};
