#include "progression/characters/HeroRecord.h"

#include "data/hub/DataStorage.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"

namespace {

constexpr std::string_view cloneSuffix = "(Clone)";

}  // namespace

CharacterProgressSecure* HeroRecordOf(const SceneObject& model) {
    std::string name = model.Name();
    if (name.ends_with(cloneSuffix)) name.resize(name.size() - cloneSuffix.size());
    if (CharacterSelect::trialCharacter && CharacterSelect::trialSelectedCharacter &&
        CharacterSelect::trialSelectedCharacter->Name() == name)
        return CharacterSelect::trialCharacter.get();
    return DataStorage::currentData ? DataStorage::currentData->charactersProgress.Find(name) : nullptr;
}
