#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/core/Color.h"

constexpr Color red = Color::FromRgb(0xff0000);
constexpr Color green = Color::FromRgb(0x00ff00);
constexpr Color blue = Color::FromRgb(0x0000ff);

inline void PrintTo(const Color& color, std::ostream* output) {
    *output << color.ToHex();
}

/// Matches a drawn pixel, allowing for rounding to bytes.
MATCHER_P(LooksLike, expected, "") {
    return glm::distance(arg.ToVector(), expected.ToVector()) < 0.03f;
}
