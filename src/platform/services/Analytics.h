#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/services/Replaceable.h"

/// The service that takes analytics events and delivers cloud messages. Answers come on the main thread.
class Analytics : public Replaceable<Analytics> {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavilableMissing,
        UnavailablePermission,
        UnavailableUpdaterequired,
        UnavailableUpdating,
        UnavailableOther
    };

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static std::unique_ptr<Analytics> MakeDefault();

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    /// Carries the token under which this device receives messages.
    Event<const std::string&> onTokenReceived;
    /// Carries the sender.
    Event<const std::string&> onMessageReceived;
};
