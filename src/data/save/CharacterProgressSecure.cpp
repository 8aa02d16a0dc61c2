/*
 * Registers the stored fields of one hero's progress and answers questions about levels. `Current`
 * and `HighestLevel` read the record in `DataStorage::currentData` and need one to be there.
 * `CalculateExp` and `BondExpNeeded` read the game's tables instead, and differ when they have no
 * answer: the first gives a huge number, the second throws.
 */
#include "data/save/CharacterProgressSecure.h"

#include "data/hub/DataStorage.h"
#include "data/tables/FormulaData.h"
#include "data/tables/SHVAsset.h"
#include "platform/core/Numbers.h"
#include "progression/bond/BondLevelData.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"

void CharacterProgressSecure::Describe(Type<CharacterProgressSecure>& type) {
    type.Field("exp", &CharacterProgressSecure::exp).AsText();
    type.Field("level", &CharacterProgressSecure::level).AsText();
    type.Field("equippedWeapons", &CharacterProgressSecure::equippedWeapons).EmptyAsNull();
    type.Field("equippedCards", &CharacterProgressSecure::equippedCards).EmptyAsNull();
    type.Field("currentSkin", &CharacterProgressSecure::currentSkin);
    type.Field("equippedAccesories", &CharacterProgressSecure::equippedAccesories).EmptyAsNull();
    type.Field("bond", &CharacterProgressSecure::bond).AsText();
    type.Field("bondLevel", &CharacterProgressSecure::bondLevel).AsText();
    type.Field("bondCount", &CharacterProgressSecure::bondCount).AsText();
    type.Field("patCount", &CharacterProgressSecure::patCount).AsText();
    type.Field("talentLevels", &CharacterProgressSecure::talentLevels);
    type.Field("spriteSwap", &CharacterProgressSecure::spriteSwap);
}

CharacterProgressSecure& CharacterProgressSecure::Current() {
    // The selected hero must have an entry under her name. The result is a reference into the
    // record, so changes to it are changes to the save.
    return DataStorage::currentData->charactersProgress.At(CharacterSelect::SelectedCharacter()->Name());
}

int CharacterProgressSecure::HighestLevel() {
    std::optional<int> highest;
    // The first hero's level seeds the maximum, so levels 3 and 7 give 3 and then 7.
    for (const auto& [name, progress] : DataStorage::currentData->charactersProgress)
        highest = std::max(highest.value_or(progress.level), progress.level);
    return highest.value_or(0);
}

int CharacterProgressSecure::CalculateExp(int levelIndex) {
    constexpr int unreachable = 99'999'999;
    // Without a hub the formula is not read, and the cost is set so high that no level is gained
    // by it.
    if (!DataStorage::instance) return unreachable;
    // The fraction is cut off, so a formula result of 120.9 costs 120. `ExpNeeded(4)` arrives here
    // as 5.
    return TruncateToInt(FormulaData::GetFormulaValue("expCharacter", static_cast<float>(levelIndex)));
}

float CharacterProgressSecure::BondExpNeeded(int bondLevel) {
    if (const auto row = SHVAsset::Main().GetFromSheet<BondLevelData>(bondLevel)) return row->expNeeded;
    throw std::out_of_range(fmt::format("Bond Level Data has no row {}", bondLevel));
}

int CharacterProgressSecure::TotalTalentLevel() const {
    int total = 0;
    for (const auto& [id, talentLevel] : talentLevels) total += talentLevel;
    return total;
}
