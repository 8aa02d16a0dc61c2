#include "platform/ui/layout/LayoutGroup.h"

#include "platform/ui/RectTransform.h"

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Requires<RectTransform>();
    type.Field("gap", &LayoutGroup::gap);
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align);
}

float LayoutGroup::PreferredWidth() {
    const Items items = ActiveItems();
    return padding.Total().x + (items.empty() ? 0 : ItemsWidth(items));
}

float LayoutGroup::PreferredHeight(float width) {
    const Items items = ActiveItems();
    return padding.Total().y + (items.empty() ? 0 : ItemsHeight(items, width - padding.Total().x));
}

void LayoutGroup::Arrange(Rect area) {
    if (const Items items = ActiveItems(); !items.empty()) PlaceItems(items, padding.Shrink(area));
}

void LayoutGroup::SetGap(Vec2 value) {
    gap = value;
    Invalidate();
}

void LayoutGroup::SetPadding(Edges value) {
    padding = value;
    Invalidate();
}

void LayoutGroup::Invalidate() {
    GetComponent<RectTransform>()->InvalidateLayout();
}

Rect LayoutGroup::Aligned(Vec2 size, Rect area) const {
    const Vec2 corner = area.min + (area.Size() - size) * align.point;
    return {corner, corner + size};
}

LayoutGroup::Items LayoutGroup::ActiveItems() const {
    Items items;
    for (int i = 0; i < Self().ChildCount(); ++i) {
        const SceneObject& child = Self().Child(i);
        RectTransform* item = child.IsActive() ? child.GetComponent<RectTransform>().Get() : nullptr;
        if (item && !item->IgnoresLayout()) items.push_back(item);
    }
    return items;
}
