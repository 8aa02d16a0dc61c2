#pragma once

#include <string>

#include "data/utility/ExpBase.h"

struct CardInstance;

/// The experience bar of one owned card: gains level it up to the cap of its evolve stage.
class ExpCard final : public ExpBase {
public:
    static void Describe(Type<ExpCard>& type);

    /// What a card needs to go from `levelIndex` to the next level, at an evolve stage (-1: its own).
    static int CalculateExp(const CardInstance& card, int levelIndex, int evolveIndex = -1);

    /// Binds the owned card with that unique id, and clears the preview.
    void SetCard(const std::string& id);
    CardInstance* Card() const { return card.get(); }

    float UsedExp() const override;
    void SetUsedExp(float value) override;
    float UsedExpNeeded(int level) const override;
    int UsedLevel() const override;
    void SetUsedLevel(int value) override;
    int MaxLevel() const override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<CardInstance> card;
};
