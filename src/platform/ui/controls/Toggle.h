#pragma once

#include "platform/ui/controls/Pressable.h"

class ToggleGroup;

/// A switch, a check box or, below a `ToggleGroup`, one of several tabs.
class Toggle final : public Pressable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises the events only on a change: first those of the toggle that it turns off.
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }
    Ref<ToggleGroup> Group() const;

    Event<bool> onValueChanged;
    Event<> onTurnedOn;

private:
    void OnCreate() override { Show(); }
    void Activate() override;
    void Set(bool value, bool notify);
    void Show() const;

    bool isOn = false;
    /// Active while the toggle is on, and while it is off.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
};
