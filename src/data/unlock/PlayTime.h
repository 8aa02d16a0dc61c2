#pragma once

#include "platform/scene/Component.h"

/// Adds the real time that passes, pause and time scale aside, to the save's total play time.
class PlayTime final : public Component {
public:
    static void Describe(Type<PlayTime>& type);

private:
    void OnStart() override;
    Routine Counting();
    void Tick();

    /// The real time since the start of the app at the last tick.
    double lastTime = 0;
};
