#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Button;
class WeaponButton;

/// The keys of a stage, for play without a touch screen. One mouse cannot steer and fire at once, so each key acts
/// through the control that a finger would use: J, K and L hold the slot buttons down while they are held, Space taps
/// the dash button, U the ultimate's and E the pickup's, each only while that control shows. The stick reads its
/// keys itself.
class StageKeys final : public Component {
public:
    static void Describe(Type<StageKeys>& type);

    /// In the order of the keys J, K and L.
    std::vector<Ref<WeaponButton>> slotButtons;
    Ref<Button> dashButton;
    Ref<Button> ultimateButton;
    Ref<Button> pickupButton;

private:
    void OnUpdate() override;
};
