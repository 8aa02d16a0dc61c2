/*
 * Turns a press into one event at its start, repeats while it lasts and one at its end, all timed
 * through `lastTime`.
 */
#include "app/widgets/OnHoldUI.h"

void OnHoldUI::Describe(Type<OnHoldUI>& type) {
    type.Field("holdLoopDelay", &OnHoldUI::holdLoopDelay);
    type.Field("onDown", &OnHoldUI::onDown);
    type.Field("onHold", &OnHoldUI::onHold);
    type.Field("onUp", &OnHoldUI::onUp);
}
REGISTER_TYPE(OnHoldUI);

void OnHoldUI::OnPointerDown(const PointerEvent&) {
    lastTime = Time::PreciseNow();
    onDown.Raise();
}

void OnHoldUI::OnPointerUp(const PointerEvent&) {
    // The elapsed time becomes minus infinity, which never reaches the delay.
    lastTime = std::numeric_limits<double>::infinity();
    onUp.Raise();
}

void OnHoldUI::OnUpdate() {
    if (holdLoopDelay <= 0 || Time::PreciseNow() - lastTime < holdLoopDelay) return;
    onHold.Raise();
    // Moves on by the delay rather than to the present, so a late frame does not slow the rhythm.
    lastTime += holdLoopDelay;
}
