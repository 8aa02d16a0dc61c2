#pragma once

#include "platform/scene/Component.h"

/// The player character's ultimate: a charge from 0 to 1 that weapon hits fill.
class UltimateTrigger final : public Component {
public:
    static void Describe(Type<UltimateTrigger>& type);

    /// Every charge gain is multiplied by it; the `mpGain` stat raises and lowers it.
    float skillChargeMultiplier = 1;
    /// An ultimate is running.
    bool inUltiMode = false;
    /// The figure that Vuvoru's ultimate summons, while it stands.
    Ref<SceneObject> figureVuvoru;
};
