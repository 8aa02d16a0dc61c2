/*
 * Blends between the two keys around a time, and reads and writes the keys as text. Evaluate
 * relies on the rising times that Parse enforces.
 */
#include "platform/render/Gradient.h"

#include <fmt/format.h>

#include "platform/core/Text.h"

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    // Finds the first key after the time, so the divisor below stays above zero even where two
    // keys share a time. Between keys at 0 and 0.5, a time of 0.2 gives a share of 0.4.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& previous = *(next - 1);
    return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

Gradient TextForm<Gradient>::Parse(std::string_view text) {
    Gradient gradient;
    for (const std::string& key : Text::SplitList(text)) {
        const std::size_t space = key.find(' ');
        if (space == key.npos) throw BadValue(key, "a time and a colour");
        gradient.keys.push_back(
            {TextForm<float>::Parse(key.substr(0, space)), TextForm<Color>::Parse(key.substr(key.rfind(' ') + 1))});
    }
    // Equal times pass, and make the colour jump.
    if (!std::ranges::is_sorted(gradient.keys, {}, &Gradient::Key::time)) {
        throw BadValue(text, "a gradient whose times rise");
    }
    return gradient;
}

std::string TextForm<Gradient>::Print(const Gradient& gradient) {
    std::vector<std::string> keys;
    for (const Gradient::Key& key : gradient.keys) keys.push_back(fmt::format("{} {}", key.time, key.color.ToHex()));
    return Text::Join(keys, ", ");
}
