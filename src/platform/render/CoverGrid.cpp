/*
 * Keeps a coarse bitmap of what opaque quads cover and answers whether a box lies wholly behind
 * them. Both sides round against hiding: a quad marks only cells that it fills, while a box asks
 * for each cell that it touches. Points are turned into cells first, and Span cuts the result to
 * the grid.
 */
#include "platform/render/CoverGrid.h"

namespace {

/// The least and the greatest x of a convex quad at a height; the wrong way round when it does not reach there.
Vec2 ReachAt(const std::array<Vec2, 4>& corners, float y) {
    Vec2 reach(INFINITY, -INFINITY);
    for (int edge = 0; edge < 4; ++edge) {
        const Vec2 from = corners[edge];
        const Vec2 to = corners[(edge + 1) % 4];
        // Skips edges that do not cross the height, level ones among them, so the division below
        // is never by zero.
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
    const auto [lowest, highest] = std::ranges::minmax_element(cells, {}, [](Vec2 cell) { return cell.y; });
    const int firstRow = OnGrid(lowest->y, rows);
    Vec2 above = ReachAt(cells, firstRow);
    for (int row = firstRow, end = OnGrid(highest->y, rows); row < end; ++row) {
        const Vec2 below = std::exchange(above, ReachAt(cells, row + 1));
        // A convex quad fills the cells that it spans at both edges of the row: reaches of 3.2 to
        // 7.9 and 2.5 to 8.4 mark cells 4 to 6.
        covered[row] |= Span(std::ceil(std::max(below.x, above.x)), std::min(below.y, above.y));
    }
}

// A box off the grid touches no cell and counts as hidden.
bool CoverGrid::Hides(Rect box) const {
    const Vec2 from = InCells(box.min);
    const Vec2 to = glm::ceil(InCells(box.max));
    const Row touched = Span(from.x, to.x);
    for (int row = OnGrid(from.y, rows), end = OnGrid(to.y, rows); row < end; ++row) {
        if ((touched & ~covered[row]).any()) return false;
    }
    return true;
}

CoverGrid::Row CoverGrid::Span(float from, float to) {
    static const auto cellsBefore = [] {
        std::array<Row, columns + 1> table;
        for (int column = 0; column <= columns; ++column) table[column] = ~(~Row() << column);
        return table;
    }();
    return cellsBefore[OnGrid(to, columns)] & ~cellsBefore[OnGrid(from, columns)];
}
