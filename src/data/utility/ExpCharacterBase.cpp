/*
 * Binds an experience bar to one hero's record, either through `SetCharacter` or by default at the
 * start.
 */
#include "data/utility/ExpCharacterBase.h"

#include "data/hub/DataStorage.h"
#include "progression/characters/CharacterSelect.h"

void ExpCharacterBase::Describe(Type<ExpCharacterBase>& type) {
    type.Base<ExpBase>();
    type.Field("selectedCharacter", &ExpCharacterBase::selectedCharacter);
}

void ExpCharacterBase::SetCharacter(const std::string& name) {
    SetCharacter(DataStorage::currentData->charactersProgress.At(name));
}

void ExpCharacterBase::SetCharacter(CharacterProgressSecure& record) {
    characterProgress = &record;
    RefreshExp();
}

void ExpCharacterBase::OnStart() {
    // A record bound before the start takes precedence over `selectedCharacter`.
    if (!characterProgress) {
        characterProgress = selectedCharacter.empty()
                                ? &CharacterSelect::SelectedCharacterProgress()
                                : &DataStorage::currentData->charactersProgress.At(selectedCharacter);
    }
    // Must follow the binding, because the base class reads and writes experience at once.
    ExpBase::OnStart();
}
