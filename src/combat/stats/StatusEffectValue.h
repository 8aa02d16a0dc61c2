#pragma once

#include <string>

#include "combat/stats/StatusEffectType.h"
#include "platform/core/types/Type.h"

/// A status effect that a hit may inflict, or that a skill applies to its owner.
struct StatusEffectValue {
    static void Describe(Type<StatusEffectValue>& type);

    /// Those that act once, when they are applied.
    bool IsInstant() const;

    StatusEffectType statusEffectType = StatusEffectType::burn;
    /// The source; a repeat from the same source refreshes the running effect.
    std::string id;
    /// Of taking hold on a hit, from 0 to 1.
    float chance = 0;
    /// Its strength, mostly a fraction of a base value.
    float value = 0;
    /// In seconds.
    float duration = 0;
};
