#include "combat/player/PlayerController.h"

#include <cmath>

#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/run/GameController.h"

REGISTER_TYPE(PlayerController);

namespace {

constexpr const char* leftHand = "Armature/Spine1/Spine2/Hand_L/Hand_L_2/Weapon_L";
constexpr const char* rightHand = "Armature/Spine1/Spine2/Hand_R/Hand_R_2/Weapon_R";
/// How long after a weapon is taken the hero holds the next one.
constexpr float changeDelay = 0.1f;

bool HeldLeft(WeaponType type) {
    switch (type) {
        case WeaponType::melee:
        case WeaponType::handgun:
        case WeaponType::mine:
        case WeaponType::thrown: return true;
        default: return false;
    }
}

}  // namespace

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("weaponsPref", &PlayerController::weaponsPref);
    type.Field("weapons", &PlayerController::weapons);
    type.Field("controlable", &PlayerController::controlable);
}

void PlayerController::OnCreate() {
    instance = this;
    statusContainer = GetComponent<StatusContainer>();
    unit = GetComponent<Unit>();
    weaponController = GetComponent<WeaponController>();
    SpawnModel();
    if (!unit) return;
    // Set before the unit is created, so that its death is a game over instead of the object's end.
    unit->die.Subscribe(this, [] {
        if (GameController::instance) GameController::instance->GameOver();
    });
    if (GameController::instance) GameController::allianceUnits.At(Alliance::player).push_back(unit);
}

void PlayerController::SpawnModel() {
    const Ref<CharacterInfo> character = CharacterSelect::trialSelectedCharacter
                                             ? CharacterSelect::trialSelectedCharacter
                                             : CharacterSelect::SelectedCharacter();
    if (!character || !character->pref) return;
    Spawn(character->pref, Self())->SetName("Model");
}

void PlayerController::InitWeapons() {
    const Ref<SceneObject> model = Self().Find("Model");
    if (!weaponController || !model || !weapons.empty()) return;
    for (const Ref<Weapon>& pref : weaponsPref) {
        const Ref<Weapon> weapon = SpawnWeapon(pref, *model);
        weapon->RefreshData();
        weapon->Self().SetActive(false);
        weapons.push_back(weapon);
    }
    if (weapons.empty()) return;
    weaponController->weapon = weapons.front();
    weaponController->Activate();
}

void PlayerController::OnStart() {
    InitWeapons();
    if (GameController::instance) GameController::instance->StartTimer();
}

void PlayerController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

bool PlayerController::IsAlive() const {
    return unit && unit->Health() > 0;
}

Ref<PlayerController> PlayerController::Instance() {
    if (!instance) instance = World::FindComponent<PlayerController>();
    return instance;
}

Ref<Weapon> PlayerController::SpawnWeapon(const Ref<Weapon>& weaponPref, SceneObject& characterObj) {
    SceneObject& hand = characterObj.At(HeldLeft(weaponPref->weaponData->weaponType) ? leftHand : rightHand);
    const Ref<Weapon> weapon = Spawn(weaponPref, hand);
    weapon->SetLevel(weaponPref->Level());
    return weapon;
}

void PlayerController::DisableWeapon(Ref<Weapon> weapon) {
    if (!weapon && weaponController) weapon = weaponController->weapon;
    if (!weapon) return;
    const auto next = std::ranges::find_if(weapons, [&](const Ref<Weapon>& slot) { return slot && slot != weapon; });
    if (next == weapons.end()) return;
    Delay(changeDelay, [this, next = *next] {
        if (next && weaponController) weaponController->weapon = next;
    });
    weapon->Self().Destroy();
    ++disabledWeaponCount;
}

void PlayerController::PlusAmmo(float percentage) {
    const float gain = statusContainer ? statusContainer->data.GetTotalValue(StatusType::ammoGain) : 0;
    for (const Ref<Weapon>& weapon : weapons) {
        if (!weapon) continue;
        const double added = std::nearbyint(weapon->MaxAmmo() * percentage * (1 + gain));
        weapon->SetAmmo(weapon->Ammo() + static_cast<int>(added));
    }
    if (weaponController) weaponController->RefreshAmmo();
}
