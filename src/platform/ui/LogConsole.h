#pragma once

#include <deque>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

class Label;
class ScrollView;

/// Shows the log on the screen, for the game's makers and testers. Its child `popupName` is the console's window: the
/// console gathers lines from its creation on, whether that window shows or not.
class LogConsole final : public Component {
public:
    static constexpr std::string_view popupName = "Popup";
    static constexpr size_t mostLines = 300;

    static void Describe(Type<LogConsole>& type);

    bool IsShown() const;
    void SetShown(bool value);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void Toggle() { SetShown(!IsShown()); }
    void Clear();

    /// The newest last.
    const std::deque<LogLine>& Lines() const { return lines; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

    /// The popup, which a template must have.
    SceneObject& Popup() const;
    void Refresh();

    Ref<Label> text;
    Ref<ScrollView> scroll;
    LogLevel lowestLevel = LogLevel::info;

    std::deque<LogLine> lines;
    bool changed = false;
    int listener = -1;
};
