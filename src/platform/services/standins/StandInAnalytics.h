#pragma once

#include "platform/services/Analytics.h"

/// Stands in for the analytics service: events go to the log, and nothing leaves the device.
class StandInAnalytics : public Analytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    /// What the check reports.
    DependencyStatus status = DependencyStatus::Available;
    /// The events of this run, such as "start_conversation id=Prologue".
    std::vector<std::string> events;
};
