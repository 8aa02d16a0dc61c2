/*
 * Advances both clocks once per frame; each frame banks its scaled time in `unstepped`, which
 * `NextPhysicsStep` then spends in fixed steps.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace {

/// After a stall the game slows down instead of jumping.
constexpr double longestFrame = 0.1;
constexpr double roundingSlack = 1e-7;

}  // namespace

void Time::SetScale(float value) {
    scale = std::max(value, 0.0f);
}

void Time::BeginFrame(double realSeconds) {
    const double elapsed = std::clamp(realSeconds - realNow, 0.0, longestFrame);
    realNow = realSeconds;
    realDelta = static_cast<float>(elapsed);
    delta = realDelta * scale;
    now += elapsed * scale;
    unstepped += elapsed * scale;
    ++frame;
}

bool Time::NextPhysicsStep() {
    inPhysicsStep = unstepped + roundingSlack >= physicsStep;
    // The slack can let a step run a hair early, so the remainder is held at zero.
    if (inPhysicsStep) unstepped = std::max(unstepped - physicsStep, 0.0);
    return inPhysicsStep;
}
