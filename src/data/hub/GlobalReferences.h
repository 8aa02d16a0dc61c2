#pragma once

#include <vector>

#include "platform/assets/DataAsset.h"
#include "progression/inventory/ItemKinds.h"
#include "progression/inventory/ItemQty.h"

class CharacterInfo;
class EnemyEntity;
class SceneObject;
class Sprite;
class Weapon;

/// The game-wide settings and lists of content: the resource "Global References".
class GlobalReferences final : public DataAsset {
public:
    static void Describe(Type<GlobalReferences>& type);
    static GlobalReferences& Instance();
    /// Creates the objects that last for the whole run.
    static void OnRun();

    std::vector<Ref<SceneObject>> scriptObjectsToInstantiate;
    /// One entry for each step of a weapon's upgrade.
    OrderedMap<Rarity, std::vector<int>> blueprintsNeeded;
    std::vector<Ref<Weapon>> allWeapons;
    std::vector<Ref<CharacterInfo>> allCharacters;
    std::vector<Ref<EnemyEntity>> allEnemies;
    /// The companions of escorts and rescues.
    std::vector<Ref<EnemyEntity>> allNPC;
    /// The fixed results of the first pulls.
    std::vector<std::vector<ItemQty>> firstGachaItems;
    int maxEnergyEvent = 3;
    /// Blanks an image.
    Ref<Sprite> transparantSprite;
};
