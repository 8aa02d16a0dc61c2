/*
 * Gathers log lines through a listener that lasts from OnCreate to OnDestroy, and joins them into
 * one text. The listener only stores a line and sets `changed`, so many lines cost a single
 * rebuild in OnLateUpdate, and none while the popup is hidden. Showing and clearing rebuild at
 * once.
 */
#include "platform/ui/LogConsole.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ScrollView.h"

void LogConsole::Describe(Type<LogConsole>& type) {
    type.Field("text", &LogConsole::text);
    type.Field("scroll", &LogConsole::scroll);
    type.Field("lowestLevel", &LogConsole::lowestLevel);
    type.Action("Show", &LogConsole::Show);
    type.Action("Hide", &LogConsole::Hide);
    type.Action("Toggle", &LogConsole::Toggle);
    type.Action("Clear", &LogConsole::Clear);
}
REGISTER_TYPE(LogConsole);

bool LogConsole::IsShown() const {
    return Popup().IsActive();
}

void LogConsole::SetShown(bool value) {
    Popup().SetActive(value);
    if (value) Refresh();
}

void LogConsole::Clear() {
    lines.clear();
    Refresh();
}

void LogConsole::OnCreate() {
    listener = Log::Listen([this](const LogLine& line) {
        if (line.level < lowestLevel) return;
        lines.push_back(line);
        if (lines.size() > mostLines) lines.pop_front();
        changed = true;
    });
}

void LogConsole::OnDestroy() {
    // The listener captures `this`, so it must not outlive the component.
    Log::Unlisten(listener);
}

void LogConsole::OnLateUpdate() {
    if (changed && IsShown()) Refresh();
}

SceneObject& LogConsole::Popup() const {
    return Self().At(popupName);
}

void LogConsole::Refresh() {
    // Reset before the work, so that a line logged during it sets the flag again and is shown by a
    // later refresh.
    changed = false;
    if (!text) return;
    std::string shown;
    for (const LogLine& line : lines) {
        if (!shown.empty()) shown += '\n';
        shown +=
            line.level == LogLevel::info ? line.message : fmt::format("{}: {}", EnumName(line.level), line.message);
        if (!line.stack.empty()) {
            shown += '\n';
            shown += Text::Trim(line.stack);
        }
    }
    text->SetText(std::move(shown));
    if (scroll) scroll->ScrollToEnd();
}
