#pragma once

#include <deque>
#include <string>

#include "platform/scene/Component.h"

class Label;

/// An in-game view of the log for testers, behind its "Popup" child. It hears every line from its creation on.
class LogConsole final : public Component {
public:
    static void Describe(Type<LogConsole>& type);

    Ref<SceneObject> Popup() const { return popup; }
    bool IsShown() const { return popup->IsActive(); }
    void SetShown(bool value);
    void Clear();

    static inline Ref<LogConsole> instance;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<SceneObject> popup;
    Ref<Label> text;
    /// The newest last.
    std::deque<std::string> lines;
    int listener = 0;
};
