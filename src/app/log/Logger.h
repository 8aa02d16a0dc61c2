#pragma once

#include <string>
#include <string_view>

struct LogLine;

/// Keeps this run's errors in "log.txt", below a header about the device, and mails them with a bug report.
class Logger {
public:
    static void OnRun();
    /// Opens the player's mail program with a mail to the support address.
    static void ReportBug();
    /// Percent-encodes a part of a link.
    static std::string MyEscapeURL(std::string_view text);

private:
    static void HandleLog(const LogLine& line);

    /// Everything written in this run.
    static inline std::string allLogs;
};
