/*
 * Turns a track's keys into a value at a given time. Prepare closes a loop and computes the slopes
 * that Evaluate's smooth curve reads, so it runs first, and both need at least one key.
 */
#include "platform/animation/AnimationTrack.h"

#include <cmath>

namespace {

using Key = AnimationTrack::Key;

float SlopeBetween(const Key& from, const Key& to) {
    // Two keys at the same time count as level, which avoids a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// Level at a turning point, else the harmonic mean of the slopes on either side.
float Blend(float before, float after) {
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a zero slope give 0, so the sum is
    // never zero in the division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float AnimationTrack::Neutral(Channel channel) {
    if (IsStepped(channel)) return atRest;
    // Relies on the order of Channel: those from scaleX on multiply, those before it add.
    return channel >= Channel::scaleX ? 1 : 0;
}

void AnimationTrack::Prepare(float length, bool loop) {
    if (IsStepped(channel)) interpolation = Interpolation::step;
    if (loop && keys.back().time < length) keys.push_back({length, keys.front().value});
    const size_t last = keys.size() - 1;
    for (size_t i = 1; i < last; ++i)
        keys[i].slope = Blend(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    if (loop && last > 0) {
        // The seam's two keys share one slope, from the last and first segments, so the motion
        // runs on smoothly across the loop.
        keys[0].slope = keys[last].slope =
            Blend(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
    }
}

float AnimationTrack::Evaluate(float time) const {
    if (time < keys.front().time) return keys.front().value;
    size_t next = 1;
    while (next < keys.size() && keys[next].time <= time) ++next;
    // Of several keys at the same time the last one counts, so the span to the next key is never
    // zero.
    const Key& from = keys[next - 1];
    if (next == keys.size() || interpolation == Interpolation::step) return from.value;

    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    if (interpolation == Interpolation::linear) return from.value + rise * t;
    // A cubic through both keys with their slopes. From 0 to 10 with level slopes, t = 0.5 gives
    // 10 * 0.25 * 2 = 5.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}
