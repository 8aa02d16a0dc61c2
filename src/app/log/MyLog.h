#pragma once

#include <string_view>

#include "platform/core/Log.h"

/// Writes to the log with the studio's signature, which tells the game's lines from a library's.
class MyLog {
public:
    static constexpr std::string_view postfix = "\n\r\n\rWenmoor";

    static void Log(const auto& value) { ::Log::Info("{}{}", value, postfix); }
    static void LogWarning(const auto& value) { ::Log::Warning("{}{}", value, postfix); }
    /// Errors also reach "log.txt" and the bug report.
    static void LogError(const auto& value) { ::Log::Error("{}{}", value, postfix); }
};
