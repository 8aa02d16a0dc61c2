#include "platform/ui/layout/Row.h"

#include "platform/ui/RectTransform.h"

REGISTER_TYPE(Row);

namespace {

/// Rounding must not squeeze a row that was sized to its content.
constexpr float tolerance = 0.01f;

/// Cuts the largest of `widths` down to one common width, so that together they fit `room`.
void Squeeze(std::vector<float*> widths, float room) {
    std::ranges::sort(widths, {}, [](const float* width) { return *width; });
    for (size_t i = 0; i < widths.size(); ++i) {
        const float share = std::max(room, 0.0f) / static_cast<float>(widths.size() - i);
        if (*widths[i] > share + tolerance) *widths[i] = share;
        room -= *widths[i];
    }
}

}  // namespace

float Row::ItemsWidth(const Items& items) const {
    float width = Spacing(items, 0);
    for (RectTransform* item : items) width += item->PreferredWidth();
    return width;
}

std::vector<float> Row::Widths(const Items& items, float width) const {
    const float room = width - Spacing(items, 0);
    std::vector<float> widths(items.size());
    std::vector<float*> yielding;
    float fixed = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Length& length = items[i]->GetExtent().width;
        if (length.Fills()) continue;
        widths[i] = items[i]->PreferredWidth();
        length.IsFixed() ? void(fixed += widths[i]) : yielding.push_back(&widths[i]);
    }
    Squeeze(std::move(yielding), room - fixed);
    ShareRoom(items, 0, room, widths);
    return widths;
}

float Row::ItemsHeight(const Items& items, float width) const {
    const std::vector<float> widths = Widths(items, width);
    float height = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        height = std::max(height, items[i]->PreferredHeight(widths[i]) + items[i]->Margin().Total().y);
    }
    return height;
}

void Row::PlaceItems(const Items& items, Rect area) const {
    const std::vector<float> widths = Widths(items, area.Size().x);
    float x = Aligned({Sum(widths) + Spacing(items, 0), 0}, area).min.x;
    for (size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = *items[i];
        const Rect lane = item.Margin().Shrink(area);
        const Length& length = item.GetExtent().height;
        float height = length.Fills() ? lane.Size().y : item.PreferredHeight(widths[i]);
        if (!length.IsFixed()) height = std::min(height, lane.Size().y);
        const Vec2 corner(x + item.Margin().left, Aligned({0, height}, lane).min.y);
        item.SetSlot({corner, corner + Vec2(widths[i], height)});
        x += widths[i] + item.Margin().Total().x + gap.x;
    }
}
