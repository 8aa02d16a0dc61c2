#include "progression/characters/CharacterSelect.h"

#include "data/hub/DataStorage.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"

Ref<CharacterInfo> CharacterSelect::SelectedCharacter() {
    const auto& characters = DataStorage::instance->allCharacters;
    const Ref<CharacterInfo> saved = characters.ValueOr(DataStorage::currentData->selectedCharacter);
    if (!saved) return characters.At("Vovev");
    return trialSelectedCharacter ? trialSelectedCharacter : saved;
}

void CharacterSelect::SetSelectedCharacter(const CharacterInfo& character) {
    DataStorage::currentData->selectedCharacter = character.Name();
    DataStorage::Save();
}

CharacterProgressSecure& CharacterSelect::SelectedCharacterProgress() {
    return trialCharacter ? *trialCharacter : CharacterProgressSecure::Current();
}

bool CharacterSelect::IsCharacterUnlocked(const std::string& charName) {
    return IsStarter(charName) || Inventory::GetItemQty(Text::ToLower(charName)) > 0;
}

bool CharacterSelect::IsStarter(const std::string& charName) {
    return Text::EqualsIgnoringCase(charName, "Vovev") || Text::EqualsIgnoringCase(charName, "Zod");
}
