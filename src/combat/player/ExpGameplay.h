#pragma once

#include "data/utility/ExpCharacterBase.h"

/// The played hero's experience bar in a stage: what she earns lands in her saved record at once.
class ExpGameplay final : public ExpCharacterBase {
public:
    static void Describe(Type<ExpGameplay>& type);

    float UsedExp() const override;
    /// Rounded to a whole number, halves to the even neighbour.
    void SetUsedExp(float value) override;
    float UsedExpNeeded(int level) const override;
    int UsedLevel() const override;
    void SetUsedLevel(int value) override;
    int MaxLevel() const override { return maxLevel; }

private:
    static constexpr int maxLevel = 999;
};
