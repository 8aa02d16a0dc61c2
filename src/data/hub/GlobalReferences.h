#pragma once

#include <vector>

#include "app/language/LanguageType.h"
#include "combat/stats/StatusContainerData.h"
#include "combat/stats/StatusEffectType.h"
#include "platform/assets/DataAsset.h"
#include "progression/inventory/ItemKinds.h"
#include "progression/inventory/ItemQty.h"
#include "stages/enemies/DropChance.h"

class CardSet;
class CharacterInfo;
class EnemyEntity;
class Font;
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
    std::vector<Ref<CardSet>> cardSets;
    /// The mark shown while each status effect runs.
    OrderedMap<StatusEffectType, Ref<SceneObject>> statusEffectVFX;
    /// Shown when a fighter gets up again.
    Ref<SceneObject> secondChanceVFX;
    OrderedMap<LanguageType, Ref<Font>> languageFonts;
    /// Seconds a letter of typed text; English stands in for a language without one.
    OrderedMap<LanguageType, float> languageLetterDelay;
    /// Added to what every enemy may drop.
    std::vector<DropChance> defaultDrops;
    /// The fixed results of the first pulls.
    std::vector<std::vector<ItemQty>> firstGachaItems;
    int maxEnergyEvent = 3;
    /// Blanks an image.
    Ref<Sprite> transparantSprite;
    /// What the debug tools give the player, or take away again.
    StatusContainerData debugStatusData;
};
