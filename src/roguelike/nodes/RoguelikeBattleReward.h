#pragma once

#include "platform/scene/Component.h"

class RoguelikeBuffPref;
struct RoguelikeBuffData;

/// The reward of a won battle: five levels for the hero and her weapons, or one of two buffs; run coins with either.
/// After the boss the claim also moves the run on to the next map.
class RoguelikeBattleReward final : public Component {
public:
    static void Describe(Type<RoguelikeBattleReward>& type);

    /// (1.2 − 0.4 × `roll`) × (100 × map + 150), rounded half to even.
    static int CoinsFor(int mapIndex, float roll);

    void LevelUp();
    void TakeBuff(const RoguelikeBuffData& buff);

private:
    static constexpr int levelsGained = 5;

    void OnCreate() override;
    void OnEnable() override;
    void GiveReward();

    Ref<RoguelikeBuffPref> buffUI;
    Ref<SceneObject> chooseEffect;
    bool claiming = false;
};
