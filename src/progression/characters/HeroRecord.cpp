#include "progression/characters/HeroRecord.h"

#include "data/hub/DataStorage.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr std::string_view cloneSuffix = "(Clone)";

}  // namespace

CharacterProgressSecure* HeroRecordOf(const SceneObject& model) {
    return HeroRecordOf(model.Name());
}

CharacterProgressSecure* HeroRecordOf(std::string name) {
    if (name.ends_with(cloneSuffix)) name.resize(name.size() - cloneSuffix.size());
    if (CharacterSelect::trialCharacter && CharacterSelect::trialSelectedCharacter &&
        CharacterSelect::trialSelectedCharacter->Name() == name)
        return CharacterSelect::trialCharacter.get();
    return DataStorage::currentData ? DataStorage::currentData->charactersProgress.Find(name) : nullptr;
}
