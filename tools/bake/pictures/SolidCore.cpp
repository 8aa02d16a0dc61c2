/*
 * Finds the largest fully opaque rectangle by sweeping the rows downwards. FindSolidCore keeps,
 * for each column, the count of opaque pixels that end at the current row, LargestUnder finds the
 * best rectangle standing on that row, and the winner is shrunk by the filter's reach.
 */
#include "bake/pictures/SolidCore.h"

namespace {

constexpr float filterReach = 2;

float Area(Rect box) {
    return box.Size().x * box.Size().y;
}

/// The largest rectangle that stands on `bottom` and fits under columns of these heights, the last of which is 0.
Rect LargestUnder(const std::vector<int>& heights, int bottom) {
    Rect largest;
    std::vector<int> rising;
    for (int x = 0; x < std::ssize(heights); ++x) {
        // `rising` holds columns of increasing height. A column no lower than the new one cannot
        // reach past x, so its rectangle is settled now, starting just after the next lower
        // column. Heights 2, 3, 0 give 1 by 3, then 2 by 2, which wins.
        while (!rising.empty() && heights[rising.back()] >= heights[x]) {
            const int height = heights[rising.back()];
            rising.pop_back();
            const Rect box{Vec2(rising.empty() ? 0 : rising.back() + 1, bottom - height), Vec2(x, bottom)};
            largest = std::ranges::max(largest, box, {}, Area);
        }
        rising.push_back(x);
    }
    return largest;
}

}  // namespace

Rect FindSolidCore(const Bitmap& picture) {
    Rect core;
    // The extra column stays 0 and so empties the stack in LargestUnder on every row.
    std::vector<int> heights(picture.width + 1);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) heights[x] = picture.Bytes(x, y)[3] == 255 ? heights[x] + 1 : 0;
        core = std::ranges::max(core, LargestUnder(heights, y + 1), {}, Area);
    }
    // Both sides must exceed 4 pixels for anything to remain: 5 leaves 1.
    const bool survives = std::min(core.Size().x, core.Size().y) > 2 * filterReach;
    return survives ? Rect{core.min + filterReach, core.max - filterReach} : Rect();
}
