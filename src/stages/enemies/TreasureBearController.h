#pragma once

#include <functional>
#include <vector>

#include "stages/enemies/EnemyController.h"

class AudioClip;
class Label;

/// The bear of the gold stages. It keeps away from the hero, and each time it falls it gets up a level higher, on the
/// chapter's next stage row, until its levels run out and the stage is won. Each level pays its coin on the first day
/// that it is beaten.
class TreasureBearController final : public EnemyController {
public:
    static void Describe(Type<TreasureBearController>& type);

    /// The set-up, and each fall: the coin of the coming level, then the next level's row and health.
    void NextLevel();

    int Level() const { return level; }
    const std::vector<float>& Healths() const { return healths; }

protected:
    void SetUp() override;

private:
    int level = 0;
    Ref<Label> levelText;
    std::vector<float> healths;
    Ref<AudioClip> nextPhaseSFX;
    std::function<void()> defDie;
};
