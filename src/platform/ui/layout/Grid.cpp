#include "platform/ui/layout/Grid.h"

#include "platform/ui/RectTransform.h"

REGISTER_TYPE(Grid);

void Grid::Describe(Type<Grid>& type) {
    type.Base<LayoutGroup>();
    type.Field("cell", &Grid::cell);
    type.Field("columns", &Grid::columns);
}

void Grid::SetCell(Vec2 value) {
    cell = value;
    Invalidate();
}

void Grid::SetColumns(int value) {
    columns = value;
    Invalidate();
}

int Grid::ColumnsIn(float width) const {
    constexpr float tolerance = 0.01f;
    if (columns > 0) return columns;
    return cell.x > 0 ? std::max(1, static_cast<int>((width + gap.x + tolerance) / (cell.x + gap.x))) : 1;
}

Vec2 Grid::BlockSize(int across, int count) const {
    return Vec2(across, (count + across - 1) / across) * (cell + gap) - gap;
}

float Grid::ItemsWidth(const Items& items) const {
    const int count = static_cast<int>(items.size());
    return BlockSize(columns > 0 ? columns : count, count).x;
}

float Grid::ItemsHeight(const Items& items, float width) const {
    return BlockSize(ColumnsIn(width), static_cast<int>(items.size())).y;
}

void Grid::PlaceItems(const Items& items, Rect area) const {
    const int across = ColumnsIn(area.Size().x);
    const int count = static_cast<int>(items.size());
    Vec2 blockSize = BlockSize(across, count);
    if (cell.x <= 0) blockSize.x = area.Size().x;
    const Rect block = Aligned(blockSize, area);
    const Vec2 size(cell.x > 0 ? cell.x : (blockSize.x + gap.x) / static_cast<float>(across) - gap.x, cell.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2(block.min.x, block.max.y - size.y) + Vec2(i % across, -(i / across)) * (size + gap);
        items[i]->SetSlot({corner, corner + size});
    }
}
