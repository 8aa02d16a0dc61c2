#pragma once

#include "platform/scene/Component.h"

class Label;

/// Shows the event energy, such as "2/3", each time its label is shown.
class ShowEnergyEvent final : public Component {
public:
    static void Describe(Type<ShowEnergyEvent>& type);

private:
    void OnEnable() override;

    Ref<Label> energyText;
};
