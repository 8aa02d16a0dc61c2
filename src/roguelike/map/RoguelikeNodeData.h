#pragma once

#include <vector>

#include "platform/core/types/Type.h"

/// What happens at a node. The save holds these by number.
enum class RoguelikeNodeType { Battle, Camp, Shop, Treasure, RandomEvent, Boss };

/// One saved node of a run's map.
struct RoguelikeNodeData {
    static void Describe(Type<RoguelikeNodeData>& type);

    RoguelikeNodeType nodeType = RoguelikeNodeType::Battle;
    /// Its slot is shown.
    bool active = false;
    /// Its anchored position inside its slot; z is kept, not read.
    Vec3 position{0};
    /// The indices of the nodes that it leads to.
    std::vector<int> connected;
    bool completed = false;
};
