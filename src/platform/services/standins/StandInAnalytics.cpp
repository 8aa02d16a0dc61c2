/*
 * Makes itself the default analytics service and writes each event as one line of text.
 */
#include "platform/services/standins/StandInAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"

std::unique_ptr<Analytics> Analytics::MakeDefault() {
    return std::make_unique<StandInAnalytics>();
}

void StandInAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    // The status is copied now, so a later change does not affect this answer.
    MainThread::Post(std::bind_front(onChecked, status));
}

void StandInAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    // A reference into the list, so the parameters extend the stored entry itself.
    std::string& line = events.emplace_back(name);
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    Log::Info("Analytics stand-in: {}", line);
}
