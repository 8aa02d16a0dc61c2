#include "platform/ui/layout/LineLayout.h"

#include <numeric>

#include "platform/ui/RectTransform.h"

float LineLayout::Spacing(const Items& items, int axis) const {
    float spacing = gap[axis] * static_cast<float>(items.size() - 1);
    for (const RectTransform* item : items) spacing += item->Margin().Total()[axis];
    return spacing;
}

void LineLayout::ShareRoom(const Items& items, int axis, float room, std::vector<float>& lengths) {
    float shares = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->GetExtent()[axis].Fills() ? shares += items[i]->Grow() : room -= lengths[i];
    }
    if (shares <= 0) return;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->GetExtent()[axis].Fills()) lengths[i] = std::max(room, 0.0f) * items[i]->Grow() / shares;
    }
}

float LineLayout::Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}
