/*
 * Evaluates curves and converts them from and to text; Evaluate relies on the rising times that
 * Parse enforces.
 */
#include "platform/core/Curve.h"

#include <algorithm>

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 previous = *(next - 1);
    // `next` is strictly later than `time` and `previous` is not, so the divisor is never 0. Where
    // two keys share a time, the value jumps to the later one.
    return std::lerp(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}

Curve TextForm<Curve>::Parse(std::string_view text) {
    Curve curve;
    for (const std::string& key : Text::SplitList(text)) curve.keys.push_back(TextForm<Vec2>::Parse(key));
    if (!std::ranges::is_sorted(curve.keys, {}, [](Vec2 key) { return key.x; })) {
        throw BadValue(text, "a curve whose times rise");
    }
    return curve;
}

std::string TextForm<Curve>::Print(const Curve& curve) {
    std::vector<std::string> keys;
    for (const Vec2 key : curve.keys) keys.push_back(TextForm<Vec2>::Print(key));
    return Text::Join(keys, ", ");
}
