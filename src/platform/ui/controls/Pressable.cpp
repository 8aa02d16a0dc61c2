/*
 * Turns pointer events into a press effect and a checked click. A finger going down starts the Dip
 * routine, which holds the scale until no finger is left; a click passes on to Activate only if
 * the control is usable.
 */
#include "platform/ui/controls/Pressable.h"

#include "platform/ui/Image.h"

namespace {

constexpr float riseSeconds = 0.1f;
/// A wide row sinks by no more than this many units, or it would seem to jump.
constexpr float deepestDip = 14;

}  // namespace

void Pressable::Describe(Type<Pressable>& type) {
    type.Base<Control>();
    type.Field("dip", &Pressable::dip);
}

void Pressable::OnDisable() {
    dipping.Stop();
    // The stopped routine can no longer bring the scale back, so a control disabled while pressed
    // would otherwise stay small.
    if (const auto frame = GetComponent<RectTransform>()) frame->SetDrawScale(1);
}

void Pressable::OnPointerDown(const PointerEvent&) {
    // Counted before the check, so that each finger's release finds its press even if the control
    // is unusable.
    ++fingers;
    if (!IsUsable()) return;
    dipping.Stop();
    dipping = StartRoutine(Dip());
}

void Pressable::OnPointerUp(const PointerEvent&) {
    --fingers;
}

void Pressable::OnClick(const PointerEvent&) {
    if (!IsUsable()) return;
    onAnyClick.Raise(this);
    Activate();
}

void Pressable::OnInteractableChanged() {
    if (const auto image = GetComponent<Image>()) image->SetDisabledLook(!IsInteractable());
}

Routine Pressable::Dip() {
    const auto frame = GetComponent<RectTransform>();
    // At 700 units wide, 1 - 14 / 700 = 0.98 replaces a dip of 0.94; at 100 wide, 0.94 stands. A
    // dip of 1 gives 1, and the loop never runs.
    const float lowest = std::max(dip, 1 - deepestDip / std::max(frame->Width(), 1.0f));
    frame->SetDrawScale(lowest);
    while (frame->DrawScale() < 1) {
        co_await Wait::Frame();
        if (fingers > 0) continue;
        // The step is a share of the depth, so every dip takes the same time to rise.
        frame->SetDrawScale(MoveTowards(frame->DrawScale(), 1.0f, (1 - lowest) * Time::RealDelta() / riseSeconds));
    }
}
