#include "platform/ui/controls/Toggle.h"

#include "platform/ui/controls/ToggleGroup.h"

REGISTER_TYPE(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Pressable>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("onMark", &Toggle::onMark);
    type.Field("offMark", &Toggle::offMark);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Field("onTurnedOn", &Toggle::onTurnedOn);
    type.Action("SetOn", &Toggle::SetOn);
}

Ref<ToggleGroup> Toggle::Group() const {
    return Self().GetComponentInParent<ToggleGroup>();
}

void Toggle::Activate() {
    const Ref<ToggleGroup> group = Group();
    if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    Show();
    if (const Ref<ToggleGroup> group = Group(); group && value) {
        for (const Ref<Toggle>& other : group->Toggles()) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    if (!notify) return;
    onValueChanged.Raise(value);
    if (value) onTurnedOn.Raise();
}

void Toggle::Show() const {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}
