#pragma once

#include "platform/scene/Component.h"

/// The boss rush's keeper on the main menu: the mode's constants, and the refill of the chances at a new day.
class BossContinousSystem final : public Component {
public:
    static void Describe(Type<BossContinousSystem>& type);

    static constexpr int maxChance = 3;
    /// A rank is 0 to `maxRank` - 1, and rank r plays the stage "RPS-" + (r + 1).
    static constexpr int maxRank = 5;
    static constexpr float bossHealthMultiplier = 3.0f;

    /// The stage that the rank plays.
    static std::string StageIdOfRank(int rank);
    /// Lets every hero fight the boss again.
    void OnSelectRank();

private:
    void OnStart() override;
};
