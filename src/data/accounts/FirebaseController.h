#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Analytics.h"

/// Checks once that the analytics service can be used, so that features send their events only when it can, and
/// listens to its cloud messages, which are only logged.
class FirebaseController final : public Component {
public:
    static void Describe(Type<FirebaseController>&) {}

    /// Not before the check has answered.
    static bool ready() { return checked && dependencyStatus == Analytics::DependencyStatus::Available; }

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& sender);

    /// The service, once the check found it available.
    static inline Analytics* appInstance = nullptr;
    static inline Analytics::DependencyStatus dependencyStatus = Analytics::DependencyStatus::Available;

private:
    void OnStart() override;

    static inline bool checked = false;
};

/// Kept beside the analytics check; it has nothing to do.
class FirebaseInit final : public Component {
public:
    static void Describe(Type<FirebaseInit>&) {}
};
