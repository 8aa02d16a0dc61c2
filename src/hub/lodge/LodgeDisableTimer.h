#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

class Label;

/// The countdown of the kitchen's repair after a cooking went up in smoke. The time of the wreck lasts while the app
/// runs; it is not saved.
class LodgeDisableTimer final : public Component {
public:
    static void Describe(Type<LodgeDisableTimer>& type);

    /// What is left of the repair on the device's clock; zero or less when nothing is due.
    TimeSpan TimeLeft() const;

    /// On the device's local clock; the smallest date when the kitchen was never wrecked.
    static inline DateTime lodgeDestroyedTime = DateTime::Min();

    float repairTime = 300;
    Ref<Label> timerText;
    /// Out of use while the repair lasts, such as the stove.
    std::vector<Ref<SceneObject>> blocked;

private:
    void OnCreate() override;
    Routine CountDown();
    void Block(bool value);
};
