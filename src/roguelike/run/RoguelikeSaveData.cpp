/*
 * Gives access to the one run record inside the current save, creating it on first use, and resets
 * the parts that belong to a single run.
 */
#include "roguelike/run/RoguelikeSaveData.h"

#include "data/hub/DataStorage.h"

void RoguelikeSaveData::Describe(Type<RoguelikeSaveData>& type) {
    type.Field("characterProgress", &RoguelikeSaveData::characterProgress);
    type.Field("selectedCharacter", &RoguelikeSaveData::selectedCharacter);
    type.Field("weaponsLevel", &RoguelikeSaveData::weaponsLevel);
    type.Field("roguelikeNodeDatas", &RoguelikeSaveData::roguelikeNodeDatas);
    type.Field("roguelikeBuffDatas", &RoguelikeSaveData::roguelikeBuffDatas);
    type.Field("roguelikeUpgrades", &RoguelikeSaveData::roguelikeUpgrades);
    type.Field("currentNodeId", &RoguelikeSaveData::currentNodeId);
    type.Field("givenWeapon", &RoguelikeSaveData::givenWeapon);
    type.Field("currentHealth", &RoguelikeSaveData::currentHealth);
    type.Field("mapIndex", &RoguelikeSaveData::mapIndex);
    type.Field("claimed", &RoguelikeSaveData::claimed);
    type.Field("furthestNode", &RoguelikeSaveData::furthestNode);
}

RoguelikeSaveData& RoguelikeSaveData::Instance() {
    SaveDataSecure& save = *DataStorage::currentData;
    if (!save.roguelikeSaveData) {
        save.roguelikeSaveData.emplace();
        // The coins are kept in ownedItems, outside the record, so a new record would otherwise
        // start with coins left from before.
        save.ownedItems.Erase("isekai_coin");
    }
    return *save.roguelikeSaveData;
}

void RoguelikeSaveData::GameOver() {
    RoguelikeSaveData& run = Instance();
    run.characterProgress = CharacterProgressSecure();
    run.selectedCharacter.clear();
    // Back to 1 because RoguelikeCharacterChoice::Choose adds its bonus to this value.
    run.weaponsLevel = 1;
    run.mapIndex = 1;
    // A weapon left here would reopen the discard choice when RoguelikeWeaponChoice is next
    // created.
    run.givenWeapon.clear();
    run.roguelikeBuffDatas.clear();
    run.currentHealth = 1;
}
