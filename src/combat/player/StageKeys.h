#pragma once

#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

class Button;
class WeaponButton;

/// The keys of a stage, for play without a touch screen. One mouse cannot steer and fire at once, so each key acts
/// through the control that a finger would use: J, K and L hold the slot buttons down while they are held (J holds a
/// picked-up weapon's button while it stands in for the slots), Space taps the dash button, U the ultimate's and E the
/// pickup's, each only while that control shows. The stick reads its keys itself.
class StageKeys final : public Component {
public:
    static void Describe(Type<StageKeys>& type);

    /// In the order of the keys J, K and L.
    std::vector<Ref<WeaponButton>> slotButtons;
    /// The button of a picked-up weapon, held by the first slot's key.
    Ref<WeaponButton> singleButton;
    Ref<Button> dashButton;
    Ref<Button> ultimateButton;
    Ref<Button> pickupButton;

private:
    void OnUpdate() override;
    static void Hold(const Ref<WeaponButton>& button, Key key, bool frozen);
};
