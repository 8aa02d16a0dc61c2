#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromRgb(unsigned rgb) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
    }
    static Color FromVector(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa" in either letter case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVector() const { return {r, g, b, a}; }
    /// "#rrggbb", followed by the alpha when it is not 1.
    std::string ToHex() const;

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(Color from, Color to, float amount) {
    return Color::FromVector(glm::mix(from.ToVector(), to.ToVector(), amount));
}
