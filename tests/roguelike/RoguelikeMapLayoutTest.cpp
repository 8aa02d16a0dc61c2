/*
 * Builds maps from fixed seeds and checks them as graphs: node 0 is the start, the last node is
 * the boss, and the nodes between them stand in columns of layout.row slots. Generate feeds one
 * seed to the layout, Reachable walks the links that come out, and Count tallies kinds straight
 * from the nodes. The first test holds the rules a map must keep on all the seeds; the second
 * measures how often a column's third slot shows and compares two maps of one seed.
 */
#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "roguelike/map/RoguelikeMapLayout.h"

namespace {

using Kind = RoguelikeNodeType;

const RoguelikeMapLayout layout;
constexpr int seeds = 3000;

// The two streams get different seeds from one number, so seed 2 gives 2 and 15; for seeds from 0
// up the pair never coincides.
std::vector<RoguelikeNodeData> Generate(int seed, OrderedMap<Kind, int>& counts) {
    Random rules(seed);
    Random placement(seed * 7 + 1);
    return layout.Generate(rules, placement, counts);
}

int Count(const std::vector<RoguelikeNodeData>& nodes, Kind type) {
    return static_cast<int>(std::ranges::count(nodes, type, &RoguelikeNodeData::nodeType));
}

/// The nodes that a walk along the links can reach from the start.
std::set<int> Reachable(const std::vector<RoguelikeNodeData>& nodes) {
    // Insertion into the set decides whether a node is queued, so paths that join again queue
    // their shared node once and the walk ends.
    std::set<int> seen{0};
    std::deque<int> open{0};
    while (!open.empty()) {
        const int at = open.front();
        open.pop_front();
        for (const int next : nodes[at].connected)
            if (seen.insert(next).second) open.push_back(next);
    }
    return seen;
}

}  // namespace

TEST(RoguelikeMapLayout, EveryMapLeadsFromItsStartToItsBossAlongLinksThatNeverCross) {
    const int last = layout.nodeCount - 1;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE(seed);
        OrderedMap<Kind, int> counts;
        const std::vector<RoguelikeNodeData> nodes = Generate(seed, counts);
        ASSERT_EQ(std::ssize(nodes), layout.nodeCount);
        EXPECT_EQ(nodes.front().nodeType, Kind::Battle);
        EXPECT_EQ(nodes.back().nodeType, Kind::Boss);
        EXPECT_TRUE(nodes.back().connected.empty());

        for (int i = 0; i < last; ++i) {
            const RoguelikeNodeData& node = nodes[i];
            if (!node.active) {
                EXPECT_TRUE(node.connected.empty()) << "hidden node " << i;
                continue;
            }
            EXPECT_FALSE(node.connected.empty()) << "node " << i << " leads nowhere";
            // The start stands outside the columns, so its links must lead to column 0, and it is
            // left out of the slot check below.
            const int nextColumn = i == 0 ? 0 : layout.Column(i) + 1;
            for (const int target : node.connected) {
                ASSERT_GT(target, i);
                EXPECT_TRUE(nodes[target].active) << i << " leads to hidden " << target;
                if (target != last) EXPECT_EQ(layout.Column(target), nextColumn) << i << " skips to " << target;
                if (i > 0 && target != last) EXPECT_LE(std::abs(layout.Slot(target) - layout.Slot(i)), 1);
            }
        }
        // Two nodes of a column never link across each other.
        for (int a = 1; a < last; ++a) {
            // With a = 1 and b = 2, links 1->5 and 2->4 would cross and fail because 5 > 4, while
            // both leading to 5 is allowed.
            for (int b = a + 1; b < last && layout.Column(b) == layout.Column(a); ++b) {
                for (const int ta : nodes[a].connected)
                    for (const int tb : nodes[b].connected)
                        EXPECT_LE(ta, tb) << a << "->" << ta << " x " << b << "->" << tb;
            }
        }
        EXPECT_TRUE(Reachable(nodes).contains(last));

        for (int column = 0; column < 4; ++column) {
            EXPECT_TRUE(nodes[1 + column * layout.row].active);
            EXPECT_TRUE(nodes[2 + column * layout.row].active);
        }
        EXPECT_EQ(Count(nodes, Kind::Camp), 1);
        EXPECT_EQ(Count(nodes, Kind::Shop), 1);
        for (int i = 1; i < last; ++i) {
            if (nodes[i].nodeType == Kind::Camp) EXPECT_GE(layout.Column(i), 1) << "the camp";
            if (nodes[i].nodeType == Kind::Shop) EXPECT_GE(layout.Column(i), 2) << "the shop";
            if (nodes[i].nodeType == Kind::Camp || nodes[i].nodeType == Kind::Shop) EXPECT_TRUE(nodes[i].active);
            // The jitter alone bounds the position, so it is an offset from the node's slot and
            // not a place on the map.
            EXPECT_LE(glm::length(Vec2(nodes[i].position)), layout.slotJitter);
        }
        EXPECT_LE(counts.ValueOr(Kind::RandomEvent), layout.maxEventNode);
        EXPECT_LE(counts.ValueOr(Kind::Treasure), layout.maxTreasureNode);
        EXPECT_EQ(counts.ValueOr(Kind::Battle) + counts.ValueOr(Kind::RandomEvent) + counts.ValueOr(Kind::Treasure),
                  layout.nodeCount - 2)
            << "hidden slots count too";
    }
}

TEST(RoguelikeMapLayout, TheThirdSlotOfAColumnShowsAboutHalfOfTheTimeAndTheSameSeedGivesTheSameMap) {
    int shown = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        OrderedMap<Kind, int> counts;
        const std::vector<RoguelikeNodeData> nodes = Generate(seed, counts);
        for (int column = 0; column < 4; ++column) shown += nodes[3 + column * layout.row].active;
    }
    // 12000 slots are sampled; for independent even chances the standard error is about 0.0046, so
    // 0.03 leaves more than six of them.
    EXPECT_NEAR(shown / (4.0 * seeds), 0.5, 0.03);

    OrderedMap<Kind, int> counts;
    const std::vector<RoguelikeNodeData> first = Generate(42, counts);
    // The counts passed in have already been through the first call; the map must come out the
    // same regardless.
    const std::vector<RoguelikeNodeData> again = Generate(42, counts);
    for (int i = 0; i < layout.nodeCount; ++i) {
        EXPECT_EQ(first[i].nodeType, again[i].nodeType);
        EXPECT_EQ(first[i].connected, again[i].connected);
        EXPECT_EQ(first[i].position, again[i].position);
    }
}
