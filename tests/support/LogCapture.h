#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

/// Collects the warnings, errors and exceptions that are logged while it lives.
class LogCapture {
public:
    LogCapture() = default;
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { Log::Unlisten(listener); }

    std::vector<std::string> messages;

private:
    int listener = Log::Listen([this](const LogLine& line) {
        if (line.level != LogLevel::info) messages.push_back(line.message);
    });
};
