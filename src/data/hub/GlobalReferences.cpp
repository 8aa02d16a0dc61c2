/*
 * Registers the fields of the global settings asset by name and gives the rest of the game one
 * shared copy of it. `Instance` loads the asset on first use and keeps it, and `OnRun` goes
 * through the same copy at startup to create the long-lived objects. The startup hook may
 * therefore be what loads the asset first.
 */
#include "data/hub/GlobalReferences.h"

#include "combat/weapons/Weapon.h"
#include "platform/assets/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/text/Font.h"
#include "progression/cards/CardSet.h"
#include "progression/characters/CharacterInfo.h"
#include "stages/enemies/EnemyEntity.h"

REGISTER_TYPE(GlobalReferences);
STARTUP_HOOK(GlobalReferences, OnRun);

void GlobalReferences::Describe(Type<GlobalReferences>& type) {
    type.Field("scriptObjectsToInstantiate", &GlobalReferences::scriptObjectsToInstantiate);
    type.Field("blueprintsNeeded", &GlobalReferences::blueprintsNeeded);
    type.Field("allWeapons", &GlobalReferences::allWeapons);
    type.Field("allCharacters", &GlobalReferences::allCharacters);
    type.Field("allEnemies", &GlobalReferences::allEnemies);
    type.Field("allNPC", &GlobalReferences::allNPC);
    type.Field("cardSets", &GlobalReferences::cardSets);
    type.Field("statusEffectVFX", &GlobalReferences::statusEffectVFX);
    type.Field("secondChanceVFX", &GlobalReferences::secondChanceVFX);
    type.Field("languageFonts", &GlobalReferences::languageFonts);
    type.Field("languageLetterDelay", &GlobalReferences::languageLetterDelay);
    type.Field("defaultDrops", &GlobalReferences::defaultDrops);
    type.Field("firstGachaItems", &GlobalReferences::firstGachaItems);
    type.Field("maxEnergyEvent", &GlobalReferences::maxEnergyEvent);
    type.Field("transparantSprite", &GlobalReferences::transparantSprite);
    type.Field("debugStatusData", &GlobalReferences::debugStatusData);
}

GlobalReferences& GlobalReferences::Instance() {
    static Ref<GlobalReferences> instance;
    // The test is on the reference itself, so the asset is fetched again only if the reference is
    // empty.
    if (!instance) instance = Resources::Load<GlobalReferences>("Global References");
    return *instance;
}

void GlobalReferences::OnRun() {
    // The list's order is the order of creation, so an object that needs another while it is being
    // created belongs after it.
    for (const Ref<SceneObject>& original : Instance().scriptObjectsToInstantiate) Spawn(original)->MakePersistent();
}
