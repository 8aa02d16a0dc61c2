#pragma once

#include <vector>

#include "platform/core/OrderedMap.h"
#include "roguelike/map/RoguelikeNodeData.h"

class Random;

/// The shape of a run's map: a start, columns of slots and a boss. It draws what each node is, where it sits in its
/// slot, which slots show and how the nodes link, so that every walk along the links from the start reaches the
/// boss and no two links between the same columns cross.
struct RoguelikeMapLayout {
    /// The start, `column` × `row` slots and the boss.
    int nodeCount = 14;
    int row = 3;
    int maxTreasureNode = 3;
    int maxEventNode = 3;
    /// How far a node may sit from the middle of its slot.
    float slotJitter = 25;

    /// Which column a slot node stands in, from 0.
    int Column(int node) const { return (node - 1) / row; }
    int Slot(int node) const { return (node - 1) % row; }

    /// The draws of types, slots and links come from `rules`, the places in the slots from `placement`. The counts
    /// of the drawn types, hidden slots included and before the camp and the shop replace two, go to `counts`.
    std::vector<RoguelikeNodeData> Generate(Random& rules, Random& placement,
                                            OrderedMap<RoguelikeNodeType, int>& counts) const;

private:
    bool Refused(RoguelikeNodeType type, const OrderedMap<RoguelikeNodeType, int>& counts) const;
    int DrawFreeSlot(Random& rules, const std::vector<RoguelikeNodeData>& nodes, std::vector<int>& taken,
                     int fromColumn) const;
    void Link(Random& rules, std::vector<RoguelikeNodeData>& nodes, int node) const;
};
