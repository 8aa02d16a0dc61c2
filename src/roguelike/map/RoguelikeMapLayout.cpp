/*
 * Builds the map as one flat array: index 0 is the start, the last index is the boss, and the
 * slots lie between them column by column. Generate settles types and visibility first, then puts
 * the camp and the shop over two shown slots, and links last, since linking depends on which nodes
 * show. All draws but the jitter come from one generator in a fixed order, so adding or moving a
 * draw changes each later result for the same seed.
 */
#include "roguelike/map/RoguelikeMapLayout.h"

#include <array>

#include "platform/core/Lists.h"
#include "platform/core/Random.h"

namespace {

constexpr std::array drawnTypes = {RoguelikeNodeType::Battle, RoguelikeNodeType::RandomEvent,
                                   RoguelikeNodeType::Treasure};
/// The slot of a column that shows only half of the time.
constexpr int sometimesShownSlot = 2;
constexpr float extraLinkChance = 0.3f;
constexpr int campFromColumn = 1;
constexpr int shopFromColumn = 2;

bool LinksTo(const RoguelikeNodeData& node, int target) {
    return Lists::Contains(node.connected, target);
}

}  // namespace

std::vector<RoguelikeNodeData> RoguelikeMapLayout::Generate(Random& rules, Random& placement,
                                                            OrderedMap<RoguelikeNodeType, int>& counts) const {
    const int last = nodeCount - 1;
    std::vector<RoguelikeNodeData> nodes(nodeCount);
    counts = {};
    for (int i = 1; i < last; ++i) {
        RoguelikeNodeType type;
        // Battle is never refused, so this ends even when both capped types are used up.
        do {
            type = drawnTypes[rules.Range(0, static_cast<int>(drawnTypes.size()))];
        } while (Refused(type, counts));
        ++counts[type];
        RoguelikeNodeData& node = nodes[i];
        node.nodeType = type;
        const Vec3 offset = placement.InsideUnitSphere() * slotJitter;
        node.position = Vec3(offset.x, offset.y, 0);
        // Only slot 2 spends a draw here. Slots 0 and 1 always show, so each column keeps a node
        // to walk through and DrawFreeSlot has something to find.
        node.active = Slot(i) != sometimesShownSlot || rules.Range(0, 2) == 1;
    }

    std::vector<int> taken;
    nodes[DrawFreeSlot(rules, nodes, taken, campFromColumn)].nodeType = RoguelikeNodeType::Camp;
    nodes[DrawFreeSlot(rules, nodes, taken, shopFromColumn)].nodeType = RoguelikeNodeType::Shop;

    nodes[0] = {.nodeType = RoguelikeNodeType::Battle, .active = true};
    nodes[last] = {.nodeType = RoguelikeNodeType::Boss, .active = true};
    for (int target = 1; target <= row; ++target)
        if (nodes[target].active) nodes[0].connected.push_back(target);
    // Ascending order matters: Link reads the finished links of the node before it.
    for (int i = 1; i < last; ++i)
        if (nodes[i].active) Link(rules, nodes, i);
    return nodes;
}

bool RoguelikeMapLayout::Refused(RoguelikeNodeType type, const OrderedMap<RoguelikeNodeType, int>& counts) const {
    const int count = counts.ValueOr(type);
    return (type == RoguelikeNodeType::RandomEvent && count >= maxEventNode) ||
           (type == RoguelikeNodeType::Treasure && count >= maxTreasureNode);
}

int RoguelikeMapLayout::DrawFreeSlot(Random& rules, const std::vector<RoguelikeNodeData>& nodes,
                                     std::vector<int>& taken, int fromColumn) const {
    int index = 0;
    // With 14 nodes in rows of 3 the draw gives 1 to 12; the camp accepts 4 and up, the shop 7 and
    // up. The taken list keeps the shop off the camp.
    do {
        index = rules.Range(1, nodeCount - 1);
    } while (Lists::Contains(taken, index) || !nodes[index].active || Column(index) < fromColumn);
    taken.push_back(index);
    return index;
}

void RoguelikeMapLayout::Link(Random& rules, std::vector<RoguelikeNodeData>& nodes, int node) const {
    RoguelikeNodeData& from = nodes[node];
    from.connected.clear();
    // Nodes 11 and 12 of 14 take this way to boss 13. Node 10 gets there through the loop: k 0
    // gives 13, and k 1 gives 14, which ends the round.
    if (node + row >= nodeCount) {
        from.connected.push_back(nodeCount - 1);
        return;
    }
    const RoguelikeNodeData& previous = nodes[node - 1];
    // Rounds repeat until a chance link comes up, when every sure one was taken or would cross.
    while (from.connected.empty()) {
        for (int k = -1; k <= 1; ++k) {
            const int target = node + k + row;
            if (target >= nodeCount) break;
            if (k == -1 && Slot(node) == 0) continue;
            if (k == 1 && Slot(node) == row - 1) break;
            if (!nodes[target].active) continue;
            // If node 4 links to 8, a link from 5 to 7 would cross it, so 7 is skipped.
            if (target + 1 < nodeCount && LinksTo(previous, target + 1)) continue;
            const bool taken = LinksTo(previous, target);
            // A target ahead or one slot lower is sure while the previous node has not taken it.
            // One slot higher is sure only when the next node is hidden and cannot serve it. Other
            // targets spend a draw at 0.3.
            if ((k <= 0 && !taken) || (k == 1 && !nodes[node + 1].active) || rules.Value() < extraLinkChance)
                from.connected.push_back(target);
        }
    }
}
