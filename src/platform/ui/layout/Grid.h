#pragma once

#include "platform/ui/layout/LayoutGroup.h"

/// Puts its children into equal cells, row by row from the top left.
class Grid final : public LayoutGroup {
public:
    static void Describe(Type<Grid>& type);
    Grid() : LayoutGroup({0.5f, 1}) {}

    Vec2 Cell() const { return cell; }
    void SetCell(Vec2 value);
    void SetColumns(int value);

private:
    float ItemsWidth(const Items& items) const override;
    float ItemsHeight(const Items& items, float width) const override;
    void PlaceItems(const Items& items, Rect area) const override;

    int ColumnsIn(float width) const;
    Vec2 BlockSize(int across, int count) const;

    /// With a width of 0, the `columns` share the grid's width.
    Vec2 cell{112};
    /// 0 for as many as fit.
    int columns = 0;
};
