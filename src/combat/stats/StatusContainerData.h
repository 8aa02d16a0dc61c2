#pragma once

#include <memory>
#include <vector>

#include "combat/stats/StatusEffectValue.h"
#include "combat/stats/StatusValue.h"
#include "platform/core/types/Type.h"

/// What one source adds to a fighter: stat values and status effects. The lists share their entries with those that
/// they were combined from, so that a source can take exactly its own out again.
struct StatusContainerData {
    /// The highest total of `defense`.
    static constexpr float maxDefense = 0.85f;

    static void Describe(Type<StatusContainerData>& type);

    /// The sum of the values of one kind; `defense` stops at `maxDefense`.
    float GetTotalValue(StatusType statusType) const;

    std::vector<std::shared_ptr<StatusValue>> statusValues;
    std::vector<std::shared_ptr<StatusEffectValue>> statusEffectValues;
};
