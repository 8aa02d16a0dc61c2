/*
 * Raises an event from a routine that pauses, waits one more frame and may repeat. `Execute()`
 * starts it on the component, while `OnDisable()` gives it to `Routines`, so that it can go on
 * without the component.
 */
#include "app/widgets/DelayedFunction.h"

namespace {

constexpr int endless = -1;

}  // namespace

void DelayedFunction::Describe(Type<DelayedFunction>& type) {
    type.Field("functionToCall", &DelayedFunction::functionToCall);
    type.Field("delay", &DelayedFunction::delay);
    type.Field("loop", &DelayedFunction::loop);
    type.Field("loopCount", &DelayedFunction::loopCount);
    type.Field("realTime", &DelayedFunction::realTime);
    type.Field("playOnCreate", &DelayedFunction::playOnCreate);
    type.Field("playOnDisable", &DelayedFunction::playOnDisable);
    type.Field("onlyOnce", &DelayedFunction::onlyOnce);
    type.Action("Execute", &DelayedFunction::Execute);
    type.Action("ForceExecute", &DelayedFunction::ForceExecute);
}
REGISTER_TYPE(DelayedFunction);

void DelayedFunction::Execute() {
    if (functionToCall.HasListeners()) cor = StartRoutine(Runs());
}

void DelayedFunction::OnEnable() {
    if (playOnCreate) Execute();
}

void DelayedFunction::OnDisable() {
    if (!playOnDisable || !functionToCall.HasListeners()) return;
    // The component's own wait is dropped in favour of the one started below.
    cor.Stop();
    Routines::Start(Runs());
}

Routine DelayedFunction::Runs() {
    const Wait pause = realTime ? Wait::RealSeconds(delay) : Wait::Seconds(delay);
    // A count rising from 0 does not meet -1, so `loop` has no end; otherwise a `loopCount` of 0
    // gives one run and 3 gives three.
    return Run(this, functionToCall, pause, loop ? endless : std::max(loopCount, 1));
}

// Static and with parameters by value, because the routine keeps those across its waits, when
// `this` may be gone.
Routine DelayedFunction::Run(Ref<DelayedFunction> self, Event<> function, Wait pause, int runs) {
    for (int count = 0; count != runs; ++count) {
        if (pause.seconds > 0) co_await pause;
        co_await Wait::Frame();
        // The copy stands in for the event of a component that was destroyed meanwhile.
        (self ? self->functionToCall : function).Raise();
        // Checked after the call too, since a listener may have destroyed the component.
        if (!self) co_return;
        self->SetEnabled(!self->onlyOnce);
    }
}
