/*
 * Listens to the log, keeps the last few lines in shortened form and writes them to a label. Lines
 * are gathered while the popup is hidden too, but the label is only rebuilt when the popup is
 * shown or the component is enabled.
 */
#include "app/debug/LogConsole.h"

#include "platform/core/Log.h"
#include "platform/ui/Label.h"

namespace {

/// As many as the console shows at once.
constexpr size_t keptLines = 6;
constexpr size_t longestLine = 160;

const char* LevelMark(LogLevel level) {
    switch (level) {
        case LogLevel::info: return "";
        case LogLevel::warning: return "warning: ";
        case LogLevel::error: return "error: ";
        case LogLevel::exception: return "exception: ";
    }
    return "";
}

}  // namespace

void LogConsole::Describe(Type<LogConsole>& type) {
    type.Field("popup", &LogConsole::popup);
    type.Field("text", &LogConsole::text);
    type.Action("Clear", &LogConsole::Clear);
}
REGISTER_TYPE(LogConsole);

void LogConsole::OnCreate() {
    instance = this;
    popup = Self().Find("Popup");
    // The popup must be found before this, because the listener uses it on every line.
    listener = Log::Listen([this](const LogLine& line) {
        // Keeps the first line of a message, then at most 160 characters of it. Without a line
        // break, find gives npos and the whole message passes the first cut. The level mark comes
        // on top of the 160.
        const std::string message = line.message.substr(0, line.message.find('\n')).substr(0, longestLine);
        lines.push_back(LevelMark(line.level) + message);
        if (lines.size() > keptLines) lines.pop_front();
        if (popup->IsActive()) Refresh();
    });
}

void LogConsole::OnDestroy() {
    // The listener holds this, so it must not outlive the console.
    Log::Unlisten(listener);
}

void LogConsole::SetShown(bool value) {
    popup->SetActive(value);
    if (value) Refresh();
}

void LogConsole::Clear() {
    lines.clear();
    Refresh();
}

void LogConsole::Refresh() {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    text->SetText(all);
}
