/*
 * Converts colours from and to hexadecimal text.
 */
#include "platform/core/Color.h"

#include <charconv>

#include <fmt/format.h>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    // Text left over after the digits is refused, as is a number too large for `bits`.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    switch (text.size()) {
        // Dividing by 15 equals doubling the digit: in "#f80" the 8 gives 8 / 15, the same as 0x88
        // / 255.
        case 3: return Color{(bits >> 8) / 15.0f, (bits >> 4 & 15) / 15.0f, (bits & 15) / 15.0f, 1};
        case 6: return FromRgb(bits);
        case 8: return FromRgb(bits >> 8).WithAlpha((bits & 255) / 255.0f);
        default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
    return a == 1 ? rgb : fmt::format("{}{:02x}", rgb, byte(a));
}
