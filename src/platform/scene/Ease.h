#pragma once

/// How a tween's progress is bent over its time.
enum class Ease {
    linear,
    inSine,
    outSine,
    inOutSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inBack,
    outBack,
    outElastic,
    outBounce,
    /// Blinks to the end and back before it arrives.
    flash,
};

/// From 0 at `time` 0 to 1 at `time` 1.
float Eased(Ease ease, float time);
