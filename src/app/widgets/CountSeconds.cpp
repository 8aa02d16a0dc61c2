/*
 * Steps a number towards `target` in a routine and shows it on the label beside it, scaling the
 * object up from nothing for each value.
 */
#include "app/widgets/CountSeconds.h"

#include <cstdlib>

#include "platform/scene/Tweens.h"
#include "platform/ui/Label.h"

namespace {

constexpr float popSeconds = 0.5f;

}  // namespace

void CountSeconds::Describe(Type<CountSeconds>& type) {
    type.Field("startCount", &CountSeconds::startCount);
    type.Field("step", &CountSeconds::step);
    type.Field("target", &CountSeconds::target);
    type.Field("realTime", &CountSeconds::realTime);
    type.Field("playOnAwake", &CountSeconds::playOnAwake);
    type.Field("doneText", &CountSeconds::doneText);
    type.Action("StartCount", &CountSeconds::StartCount);
}
REGISTER_TYPE(CountSeconds);

void CountSeconds::OnCreate() {
    countText = GetComponent<Label>();
    if (playOnAwake) StartCount();
}

void CountSeconds::StartCount() {
    // Ends a count still under way, or two routines would both change `currentCount`.
    StopRoutines();
    currentCount = startCount;
    StartRoutine(Count());
}

Routine CountSeconds::Count() {
    while (true) {
        // From 3 to 0 by 1 the label reads 3, 2, 1 and then `doneText` in place of 0.
        const bool done = currentCount == target;
        countText->SetText(done ? doneText : std::to_string(currentCount));
        Self().SetLocalScale(Vec3(0));
        Tweens::Scale(Self(), Vec3(1), popSeconds);
        co_await (realTime ? Wait::RealSeconds(1) : Wait::Seconds(1));
        if (done) break;
        // The sign of `step` is ignored, as `target` gives the direction. Clamping makes the count
        // land on `target`, which the equality test needs: 3 by 2 goes 3, 1, 0.
        const int stride = std::abs(step);
        currentCount =
            currentCount < target ? std::min(currentCount + stride, target) : std::max(currentCount - stride, target);
    }
    Tweens::Scale(Self(), Vec3(0), popSeconds);
}
