#pragma once

#include "platform/ui/layout/LayoutGroup.h"

/// What rows and columns share: items one after another along an axis, those that "fill" sharing what is left.
class LineLayout : public LayoutGroup {
protected:
    using LayoutGroup::LayoutGroup;

    /// The room that gaps and margins take along the axis.
    float Spacing(const Items& items, int axis) const;
    /// Gives the items that fill their shares of what the other `lengths` leave of `room`.
    static void ShareRoom(const Items& items, int axis, float room, std::vector<float>& lengths);
    static float Sum(const std::vector<float>& lengths);
};
