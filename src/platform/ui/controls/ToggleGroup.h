#pragma once

#include "platform/scene/Component.h"

class Toggle;

/// Keeps at most one of the toggles below it on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// The toggles that belong to it, hidden ones included.
    std::vector<Ref<Toggle>> Toggles() const;
    Ref<Toggle> Chosen() const;

    /// Whether a tap on the toggle that is on turns it off.
    bool allowSwitchOff = false;
};
