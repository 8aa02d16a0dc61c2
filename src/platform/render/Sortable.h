#pragma once

#include "platform/scene/Component.h"

/// From back to front. Figures and props stand on `world`; shadows and warnings lie on `ground`; numbers and bars
/// go on `overlay`.
enum class SortingLayer { background, ground, world, effects, foreground, overlay };

/// Something with a place in the order of drawing: by layer, then by order, then from far to near, then as it stands
/// in the hierarchy.
class Sortable : public Component {
public:
    static void Describe(Type<Sortable>& type);

    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer value) { sortingLayer = value; }
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

private:
    SortingLayer sortingLayer = SortingLayer::world;
    int order = 0;
};
