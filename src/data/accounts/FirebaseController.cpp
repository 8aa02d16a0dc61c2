/*
 * Runs the analytics dependency check at start and publishes the answer through static fields that
 * `ready()` reads. The two message handlers are subscribed once the answer is there, whatever it
 * was.
 */
#include "data/accounts/FirebaseController.h"

#include "app/log/MyLog.h"
#include "platform/core/EnumNames.h"

REGISTER_TYPE(FirebaseController);
REGISTER_TYPE(FirebaseInit);

void FirebaseController::OnStart() {
    Analytics& analytics = Analytics::Current();
    // `dependencyStatus` starts as Available, so clearing `checked` is what keeps `ready()` false
    // while the check is running.
    checked = false;
    analytics.CheckAndFixDependencies([&analytics](Analytics::DependencyStatus status) {
        dependencyStatus = status;
        checked = true;
        if (status == Analytics::DependencyStatus::Available) {
            appInstance = &analytics;
        } else {
            MyLog::LogError(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status)));
        }
        analytics.onTokenReceived.SubscribeForever(&FirebaseController::OnTokenReceived);
        analytics.onMessageReceived.SubscribeForever(&FirebaseController::OnMessageReceived);
    });
}

void FirebaseController::OnTokenReceived(const std::string&) {
    // The token names this device to the messaging service: it stays out of the log.
    MyLog::Log("Received a registration token for messages");
}

void FirebaseController::OnMessageReceived(const std::string& sender) {
    MyLog::Log("Received a new message from: " + sender);
}
