#pragma once

#include <string>
#include <vector>

#include "progression/characters/CharacterNames.h"
#include "stages/rules/StageSettingsSO.h"

class Weapon;

/// The rule of a trial stage: the stage lends the player a hero at a set level and outfit, with weapons of set
/// levels and some of the ultimate charged. Her own hero comes back when she leaves the stage.
class StageEquipmentsSO final : public StageSettingsSO {
public:
    static void Describe(Type<StageEquipmentsSO>& type);

    void OnInit() override;

    CharacterNames characterName = CharacterNames::Vovev;
    int level = 10;
    std::string currentSkin = "default";
    /// Three slots; an empty one stays empty.
    std::vector<Ref<Weapon>> weapons;
    std::vector<int> weaponLevels;
    /// The ultimate's charge at the start, from 0 to 1.
    float startUltimate = 0;
};
