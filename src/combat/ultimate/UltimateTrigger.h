#pragma once

#include "platform/scene/Component.h"

class Image;

/// The player character's ultimate: a charge from 0 to 1 that weapon hits fill.
class UltimateTrigger final : public Component {
public:
    static void Describe(Type<UltimateTrigger>& type);

    float SkillCharge() const { return skillCharge; }
    /// A rise is scaled by `skillChargeMultiplier`; the charge stays within 0 and 1, and the gauge and the button show
    /// it.
    void SetSkillCharge(float value);

    /// Every charge gain is multiplied by it; the `mpGain` stat raises and lowers it.
    float skillChargeMultiplier = 1;
    /// An ultimate is running.
    bool inUltiMode = false;
    /// The figure that Vuvoru's ultimate summons, while it stands.
    Ref<SceneObject> figureVuvoru;
    /// Filled by the charge.
    Ref<Image> skillChargeUI;
    /// Shown only at full charge.
    Ref<SceneObject> skillButton;

private:
    void OnCreate() override;

    float skillCharge = 0;
};
