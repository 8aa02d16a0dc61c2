/*
 * Builds a temporary character record from the asset's fields and puts it in CharacterSelect's two
 * trial statics, which stage code such as GameController prefers to the chosen hero. The weapon
 * levels go straight to the player, and the ultimate's charge follows a frame later. The statics
 * outlive this call, so a handler that runs once clears them at the next scene unload.
 */
#include "stages/rules/StageEquipmentsSO.h"

#include <memory>

#include "combat/player/PlayerController.h"
#include "combat/ultimate/UltimateTrigger.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Scenes.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/run/StageSpawner.h"

void StageEquipmentsSO::Describe(Type<StageEquipmentsSO>& type) {
    type.Base<StageSettingsSO>();
    type.Field("characterName", &StageEquipmentsSO::characterName);
    type.Field("level", &StageEquipmentsSO::level);
    type.Field("currentSkin", &StageEquipmentsSO::currentSkin);
    type.Field("weapons", &StageEquipmentsSO::weapons);
    type.Field("weaponLevels", &StageEquipmentsSO::weaponLevels);
    type.Field("startUltimate", &StageEquipmentsSO::startUltimate);
}
REGISTER_TYPE(StageEquipmentsSO);

void StageEquipmentsSO::OnInit() {
    auto record = std::make_shared<CharacterProgressSecure>();
    record->level = level;
    record->currentSkin = currentSkin;
    for (size_t slot = 0; slot < record->equippedWeapons.size(); ++slot) {
        // A slot past the end of `weapons`, or one holding null, gets an empty id: with two
        // weapons listed, the third slot stays empty.
        const bool set = slot < weapons.size() && weapons[slot];
        record->equippedWeapons[slot] = set ? weapons[slot]->Id() : "";
    }
    // The enum value's name is the key into `allCharacters`, so the two spellings must agree.
    const std::string name(EnumName(characterName));
    CharacterSelect::trialCharacter = record;
    CharacterSelect::trialSelectedCharacter = DataStorage::instance->allCharacters.ValueOr(name);

    if (const Ref<PlayerController> player = PlayerController::Instance()) player->overrideWeaponLevels = weaponLevels;
    if (const Ref<StageSpawner> spawner = stageSpawner()) {
        // The gauge takes its charge once the hero has set herself up.
        ExtendedBehaviour::WaitSeconds(*spawner, Wait::Frame(), [charge = startUltimate] {
            const Ref<PlayerController> player = PlayerController::Instance();
            if (player && player->ultimateTrigger) player->ultimateTrigger->SetSkillCharge(charge);
        });
    }

    // The handler needs its own subscription to remove itself, but that exists only once
    // SubscribeForever returns. The shared pointer is captured first and filled afterwards, and
    // the capture keeps it alive until the handler runs.
    const auto left = std::make_shared<Subscription>();
    *left = Scenes::onUnloaded.SubscribeForever([left](const std::string&) {
        CharacterSelect::trialCharacter = nullptr;
        CharacterSelect::trialSelectedCharacter = nullptr;
        Scenes::onUnloaded.Unsubscribe(*left);
    });
}
