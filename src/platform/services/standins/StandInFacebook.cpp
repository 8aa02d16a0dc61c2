/*
 * Answers login calls from a make-believe identity on this device: initialising sets a flag and
 * posts the callback, while logging in turns the yes or no of `identity` into a `LoginResult`.
 */
#include "platform/services/standins/StandInFacebook.h"

#include "platform/core/MainThread.h"

std::unique_ptr<Facebook> Facebook::MakeDefault() {
    return std::make_unique<StandInFacebook>();
}

void StandInFacebook::Initialise(std::function<void()> onReady) {
    initialised = true;
    if (onReady) MainThread::Post(std::move(onReady));
}

void StandInFacebook::LogIn(OnLogin onAnswer) {
    identity.SignIn([this, onAnswer](bool success) {
        // The callback holds `this`, so this object must outlive an open account screen.
        onAnswer(LoginResult{.cancelled = !success, .rawAnswer = identity.Person()});
    });
}
