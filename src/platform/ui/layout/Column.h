#pragma once

#include "platform/ui/layout/LineLayout.h"

/// Stacks its children from top to bottom. Those without a fixed width take the column's.
class Column final : public LineLayout {
public:
    Column() : LineLayout({0.5f, 1}) {}

private:
    float ItemsWidth(const Items& items) const override;
    float ItemsHeight(const Items& items, float width) const override;
    void PlaceItems(const Items& items, Rect area) const override;

    static std::vector<float> Heights(const Items& items, float width);
};
