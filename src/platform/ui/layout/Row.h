#pragma once

#include "platform/ui/layout/LineLayout.h"

/// Lines its children up from left to right. Where they do not fit, the widest of the "auto" ones give way.
class Row final : public LineLayout {
public:
    Row() : LineLayout({0, 0.5f}) {}

private:
    float ItemsWidth(const Items& items) const override;
    float ItemsHeight(const Items& items, float width) const override;
    void PlaceItems(const Items& items, Rect area) const override;

    std::vector<float> Widths(const Items& items, float width) const;
};
