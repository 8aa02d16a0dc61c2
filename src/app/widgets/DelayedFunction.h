#pragma once

#include "platform/scene/Component.h"

/// Raises an event after a delay and one more frame, once or repeatedly.
class DelayedFunction final : public Component {
public:
    static void Describe(Type<DelayedFunction>& type);

    /// Starts the wait. It ends early when the object is deactivated.
    void Execute();
    void ForceExecute() const { functionToCall.Raise(); }

    Event<> functionToCall;
    float delay = 0;
    bool loop = false;
    /// The number of runs without `loop`; there is always one.
    int loopCount = 0;
    bool realTime = false;
    /// Starts whenever the component is enabled.
    bool playOnCreate = true;
    /// Starts whenever it is disabled or destroyed, and then outlasts the object.
    bool playOnDisable = false;
    /// Disables the component after each run.
    bool onlyOnce = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Runs();
    static Routine Run(Ref<DelayedFunction> self, Event<> function, Wait pause, int runs);

    RoutineHandle cor;
};
