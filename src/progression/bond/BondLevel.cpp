#include "progression/bond/BondLevel.h"

#include "data/save/CharacterProgressSecure.h"

REGISTER_TYPE(BondLevel);

void BondLevel::Describe(Type<BondLevel>& type) {
    type.Base<ExpCharacterBase>();
    type.Action("AddBondFromStage", &BondLevel::AddBondFromStage);
}

void BondLevel::AddBondFromStage(float value) {
    if (characterProgress->bondCount >= CharacterProgressSecure::bondLimitDay) return;
    ExpPlus(value);
    ++characterProgress->bondCount;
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
