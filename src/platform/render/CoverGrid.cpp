#include "platform/render/CoverGrid.h"

namespace {

/// The least and the greatest x of a convex quad at a height; the wrong way round when it does not reach there.
Vec2 ReachAt(const std::array<Vec2, 4>& corners, float y) {
    Vec2 reach(INFINITY, -INFINITY);
    for (int edge = 0; edge < 4; ++edge) {
        const Vec2 from = corners[edge];
        const Vec2 to = corners[(edge + 1) % 4];
        if ((from.y < y) == (to.y < y)) continue;
        const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        reach = {std::min(reach.x, x), std::max(reach.y, x)};
    }
    return reach;
}

/// Also takes in what is not a number.
int OnGrid(float cell, int count) {
    return cell > 0 ? static_cast<int>(std::min<float>(cell, count)) : 0;
}

}  // namespace

void CoverGrid::Cover(const std::array<Vec2, 4>& corners) {
    std::array<Vec2, 4> cells;
    std::ranges::transform(corners, cells.begin(), InCells);
    const auto [lowest, highest] = std::ranges::minmax(cells, {}, [](Vec2 cell) { return cell.y; });
    for (int row = OnGrid(lowest.y, rows); row < OnGrid(highest.y, rows); ++row) {
        const Vec2 below = ReachAt(cells, row);
        const Vec2 above = ReachAt(cells, row + 1);
        covered[row] |= Span(std::ceil(std::max(below.x, above.x)), std::min(below.y, above.y));
    }
}

bool CoverGrid::Hides(Rect box) const {
    const Vec2 from = InCells(box.min);
    const Vec2 to = glm::ceil(InCells(box.max));
    const Row touched = Span(from.x, to.x);
    for (int row = OnGrid(from.y, rows); row < OnGrid(to.y, rows); ++row) {
        if ((covered[row] & touched) != touched) return false;
    }
    return true;
}

CoverGrid::Row CoverGrid::Span(float from, float to) {
    const int first = OnGrid(from, columns);
    const int count = OnGrid(to, columns) - first;
    return count > 0 ? ~Row() >> (columns - count) << first : Row();
}
