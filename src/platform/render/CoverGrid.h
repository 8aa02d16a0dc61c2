#pragma once

#include <array>
#include <bitset>

#include "platform/core/Math.h"

/// Remembers, in small cells, which parts of a target are hidden behind something opaque. Points run from -1 to 1.
class CoverGrid {
public:
    /// Marks the cells that lie wholly within a convex quad.
    void Cover(const std::array<Vec2, 4>& corners);
    /// Whether every cell that the box touches is marked.
    bool Hides(Rect box) const;

private:
    static constexpr int columns = 320;
    static constexpr int rows = 180;
    using Row = std::bitset<columns>;

    static Vec2 InCells(Vec2 point) { return (point + 1.0f) / 2.0f * Vec2(columns, rows); }
    /// The cells from `from` up to `to`, as far as they are on the grid.
    static Row Span(float from, float to);

    std::array<Row, rows> covered;
};
