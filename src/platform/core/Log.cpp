/*
 * Prints log lines to stderr from a minimum level up and passes every line, whatever its level, to
 * the listeners. `Write` may run on any thread, but listeners are told on the main thread, at once
 * or through a posted call. Their map has no lock, so `Listen` and `Unlisten` belong on that
 * thread too.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

#include "platform/core/MainThread.h"
#include "platform/core/StackTrace.h"

namespace {

using Listeners = std::map<int, std::function<void(const LogLine&)>>;

std::atomic<LogLevel> consoleLevel = LogLevel::warning;
int lastListener = 0;
// Set while listeners run, so that a listener that logs does not call itself without end. Such a
// line is still printed, but not told.
bool isTelling = false;

Listeners& AllListeners() {
    // Never destroyed, because the destructors of statics may log.
    static auto* listeners = new Listeners;
    return *listeners;
}

void Print(const LogLine& line) {
    constexpr const char* labels[] = {"", "warning: ", "error: ", "exception: "};
    std::string text = labels[static_cast<int>(line.level)] + line.message + '\n';
    if (line.level == LogLevel::exception) text += line.stack;
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void TellListeners(const LogLine& line) {
    if (isTelling) return;
    isTelling = true;
    // Walks a copy, because a listener may add or remove others; the check below skips those
    // removed meanwhile.
    for (const auto& entry : Listeners(AllListeners())) {
        if (AllListeners().contains(entry.first)) Log::Guard([&] { entry.second(line); });
    }
    isTelling = false;
}

}  // namespace

void Log::Write(LogLevel level, std::string message) {
    LogLine line{level, std::move(message)};
    // Stacks are taken before any posting, as the main thread would see neither this call stack
    // nor the current exception.
    if (level == LogLevel::error) line.stack = StackTrace::Here();
    if (level == LogLevel::exception) line.stack = StackTrace::OfCurrentException();
    if (level >= consoleLevel) Print(line);

    if (MainThread::IsCurrent()) {
        TellListeners(line);
    } else {
        MainThread::Post([line = std::move(line)] { TellListeners(line); });
    }
}

int Log::Listen(std::function<void(const LogLine&)> listener) {
    AllListeners()[++lastListener] = std::move(listener);
    return lastListener;
}

void Log::Unlisten(int listener) {
    AllListeners().erase(listener);
}

void Log::SetConsoleLevel(LogLevel level) {
    consoleLevel = level;
}
