/*
 * Picks the progress record that decides how a spawned model is dressed. The SceneObject overload
 * hands its name to the string one, which does the lookup.
 */
#include "progression/characters/HeroRecord.h"

#include "data/hub/DataStorage.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Spawn.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"

CharacterProgressSecure* HeroRecordOf(const SceneObject& model) {
    return HeroRecordOf(model.Name());
}

CharacterProgressSecure* HeroRecordOf(std::string name) {
    name = TemplateName(name);
    // The trial record wins only when a trial is set and its hero's name matches; other models
    // still fall through to the save.
    if (CharacterSelect::trialCharacter && CharacterSelect::trialSelectedCharacter &&
        CharacterSelect::trialSelectedCharacter->Name() == name)
        return CharacterSelect::trialCharacter.get();
    return DataStorage::currentData ? DataStorage::currentData->charactersProgress.Find(name) : nullptr;
}
