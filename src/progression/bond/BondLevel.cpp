/*
 * Lets the shared experience logic of ExpCharacterBase work on the bond fields of a hero's
 * progress record. The accessors go straight to that record, so characterProgress must point to
 * one before they are used.
 */
#include "progression/bond/BondLevel.h"

#include "combat/stats/StatusContainer.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/tables/SHVAsset.h"
#include "progression/bond/BondLevelData.h"

REGISTER_TYPE(BondLevel);

void BondLevel::Describe(Type<BondLevel>& type) {
    type.Base<ExpCharacterBase>();
    type.Action("AddBondFromStage", &BondLevel::AddBondFromStage);
}

void BondLevel::AddBondFromStage(float value) {
    // At the limit the call adds neither bond nor count.
    if (characterProgress->bondCount >= CharacterProgressSecure::bondLimitDay) return;
    ExpPlus(value);
    ++characterProgress->bondCount;
}

StatusContainerData BondLevel::GetBondBuff() const {
    if (UsedLevel() < 1) return {};
    // Rows count from 0: bond level 1 reads row 0 and level 6 reads row 5. Text that does not
    // parse gives empty data.
    const auto row = SHVAsset::Main().GetFromSheet<BondLevelData>(UsedLevel() - 1);
    return StatusContainer::ParseStatusData(row ? row->buffs : "").value_or(StatusContainerData());
}

float BondLevel::UsedExp() const {
    return characterProgress->bond;
}

void BondLevel::SetUsedExp(float value) {
    characterProgress->bond = value;
}

float BondLevel::UsedExpNeeded(int level) const {
    return CharacterProgressSecure::BondExpNeeded(level == 0 ? UsedLevel() : level);
}

int BondLevel::UsedLevel() const {
    return characterProgress->bondLevel;
}

void BondLevel::SetUsedLevel(int value) {
    characterProgress->bondLevel = value;
}
