#pragma once

#include "platform/scene/Component.h"

class Image;

enum class EnergyType { blueprint, talent };

/// Fills an energy bar with the tickets left today, each time the bar is shown.
class BarRefresh final : public Component {
public:
    static void Describe(Type<BarRefresh>& type);

    Ref<Image> bar;
    EnergyType energyType = EnergyType::blueprint;

private:
    void OnEnable() override;
};
