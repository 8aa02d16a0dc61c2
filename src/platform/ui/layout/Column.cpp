#include "platform/ui/layout/Column.h"

#include "platform/ui/RectTransform.h"

REGISTER_TYPE(Column);

namespace {

float WidthIn(const RectTransform& item, float columnWidth) {
    const Length& width = item.GetExtent().width;
    return width.IsFixed() ? width.value : std::max(0.0f, columnWidth - item.Margin().Total().x);
}

}  // namespace

float Column::ItemsWidth(const Items& items) const {
    float width = 0;
    for (RectTransform* item : items) width = std::max(width, item->PreferredWidth() + item->Margin().Total().x);
    return width;
}

std::vector<float> Column::Heights(const Items& items, float width) {
    std::vector<float> heights;
    for (RectTransform* item : items) heights.push_back(item->PreferredHeight(WidthIn(*item, width)));
    return heights;
}

float Column::ItemsHeight(const Items& items, float width) const {
    return Sum(Heights(items, width)) + Spacing(items, 1);
}

void Column::PlaceItems(const Items& items, Rect area) const {
    std::vector<float> heights = Heights(items, area.Size().x);
    const float spacing = Spacing(items, 1);
    ShareRoom(items, 1, area.Size().y - spacing, heights);
    float y = Aligned({0, Sum(heights) + spacing}, area).max.y;
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = *items[i];
        const Vec2 size(WidthIn(item, area.Size().x), heights[i]);
        const Vec2 corner(Aligned(size, item.Margin().Shrink(area)).min.x, y - item.Margin().top - size.y);
        item.SetSlot({corner, corner + size});
        y -= size.y + item.Margin().Total().y + gap.y;
    }
}
