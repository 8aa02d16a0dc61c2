#pragma once

#include <string>

#include "platform/assets/DataAsset.h"

class SceneObject;
class Sprite;

/// A page of the diary's bestiary. The asset's name is the enemy's id.
class CharacterDiary final : public DataAsset {
public:
    static void Describe(Type<CharacterDiary>& type);

    std::string shownName;
    Ref<Sprite> icon;
    /// The enemy, whose first child is its model.
    Ref<SceneObject> pref;
    Vec3 posOffset{0};
    /// Cleared on easy, it reveals the page; empty reveals it from the start.
    std::string unlockStage;
};
