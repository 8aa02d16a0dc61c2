#include "platform/ui/controls/ToggleGroup.h"

#include "platform/ui/controls/Toggle.h"

REGISTER_TYPE(ToggleGroup);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = Self().GetComponentsInChildren<Toggle>(Inactive::include);
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->Group() != this; });
    return toggles;
}

Ref<Toggle> ToggleGroup::Chosen() const {
    for (const Ref<Toggle>& toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}
