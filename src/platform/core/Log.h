#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

enum class LogLevel { info, warning, error, exception };

struct LogLine {
    LogLevel level = LogLevel::info;
    std::string message;
    /// Where an error or an exception came from, a frame a line; empty for the other levels.
    std::string stack;
};

/// The log. Any thread may write to it; listeners hear it on the main thread.
namespace Log {

void Write(LogLevel level, std::string message);

/// Calls `listener` with every line from now on; what a listener logs reaches only the console. Gives the number that
/// `Unlisten` takes. Both are for the main thread.
int Listen(std::function<void(const LogLine&)> listener);
void Unlisten(int listener);

/// The lowest level that is printed to the console; warnings at first.
void SetConsoleLevel(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback; an exception ends it alone and is logged. True when it ran to its end.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        Write(LogLevel::exception, exception.what());
        return false;
    }
}

}  // namespace Log
