/*
 * Presents a local identity through the Facebook interface and keeps no login state of its own.
 * Whether somebody is logged in, and with what token, is worked out from the person in `identity`
 * at each call, so signing out there ends both.
 */
#pragma once

#include "platform/services/Facebook.h"
#include "platform/services/standins/StandInIdentity.h"

/// Stands in for Facebook login, without a network.
class StandInFacebook : public Facebook {
public:
    void Initialise(std::function<void()> onReady) override;
    bool IsInitialised() const override { return initialised; }
    void LogIn(OnLogin onAnswer) override;
    bool IsLoggedIn() const override { return !identity.Person().empty(); }
    std::string AccessToken() const override { return IsLoggedIn() ? identity.TokenOf(identity.Person()) : ""; }
    void LogOut() override { identity.SignOut(); }

    StandInIdentity identity{"Facebook"};

private:
    bool initialised = false;
};
