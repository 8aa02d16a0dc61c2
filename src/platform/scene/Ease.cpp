/*
 * Turns the elapsed share of a tween into its progress, pinned to 0 and 1 at and beyond the ends,
 * with several curves made by mirroring an accelerating one.
 */
#include "platform/scene/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Bounce(float time) {
    // Four parabolas, each a quarter as high as the one before.
    const float x = time * 2.75f;
    // Reaches 1 where x is the root of `height` away from the centre, so neighbours meet there:
    // the second arc is 1 at x = 1 and x = 2 and dips to 0.75 at 1.5.
    const auto arc = [x](float centre, float height) { return (x - centre) * (x - centre) + 1 - height; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1 / 4.0f);
    return x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

float InOut(Ease in, float time) {
    // Halves the curve, then mirrors it: with `inQuad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return time < 0.5f ? Eased(in, 2 * time) / 2 : 1 - Eased(in, 2 - 2 * time) / 2;
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    constexpr float overshoot = 1.7f;
    switch (ease) {
        case Ease::linear: return time;
        case Ease::inSine: return 1 - std::cos(time * pi / 2);
        case Ease::outSine: return std::sin(time * pi / 2);
        case Ease::inOutSine: return InOut(Ease::inSine, time);
        case Ease::inQuad: return time * time;
        case Ease::outQuad: return 1 - Eased(Ease::inQuad, 1 - time);
        case Ease::inOutQuad: return InOut(Ease::inQuad, time);
        case Ease::inCubic: return time * time * time;
        case Ease::outCubic: return 1 - Eased(Ease::inCubic, 1 - time);
        case Ease::inOutCubic: return InOut(Ease::inCubic, time);
        case Ease::inBack: return time * time * ((overshoot + 1) * time - overshoot);
        case Ease::outBack: return 1 - Eased(Ease::inBack, 1 - time);
        // At 1 the formula itself would give about 1.0005; the check at the top makes the end
        // exact.
        case Ease::outElastic: return 1 - std::exp2(-10 * time) * std::cos(time * pi * 20 / 3);
        case Ease::outBounce: return Bounce(time);
        case Ease::flash: return 1 - std::abs(std::fmod(time * 3, 2.0f) - 1);
    }
    return time;
}
