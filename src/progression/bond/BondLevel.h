#pragma once

#include "combat/stats/StatusContainerData.h"
#include "data/utility/ExpCharacterBase.h"

/// A hero's bond: its experience and level in her progress record, each level's need in "Bond Level Data".
class BondLevel final : public ExpCharacterBase {
public:
    static constexpr int maxBondLevel = 6;

    static void Describe(Type<BondLevel>& type);

    /// A won stage's bond, at most `CharacterProgressSecure::bondLimitDay` times a day. Each counts, also at the top
    /// level, where the bond itself no longer grows.
    void AddBondFromStage(float value);
    /// What the present bond level gives the hero in a fight; nothing below level 1.
    StatusContainerData GetBondBuff() const;

    float UsedExp() const override;
    void SetUsedExp(float value) override;
    /// For 0, the need of the present level.
    float UsedExpNeeded(int level) const override;
    int UsedLevel() const override;
    void SetUsedLevel(int value) override;
    int MaxLevel() const override { return maxBondLevel; }
};
