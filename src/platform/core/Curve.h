#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/types/TextForm.h"

/// A value over time, straight between its keys and level outside them. Written "time value, time value, ...", or as
/// one number for a constant.
struct Curve {
    /// Time in x and value in y, by rising time.
    std::vector<Vec2> keys;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

DECLARE_TEXT_FORM(Curve);
