#include "combat/player/PlayerController.h"

#include "combat/stats/StatusContainer.h"
#include "combat/units/Unit.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponController.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"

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
    type.Field("weapons", &PlayerController::weapons);
}

void PlayerController::OnCreate() {
    instance = this;
    statusContainer = GetComponent<StatusContainer>();
    unit = GetComponent<Unit>();
    weaponController = GetComponent<WeaponController>();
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
    if (!weapon && weaponController) weapon = weaponController->currentWeapon;
    if (!weapon) return;
    const auto next = std::ranges::find_if(weapons, [&](const Ref<Weapon>& slot) { return slot && slot != weapon; });
    if (next == weapons.end()) return;
    Delay(changeDelay, [this, next = *next] {
        if (next && weaponController) weaponController->currentWeapon = next;
    });
    weapon->Self().Destroy();
    ++disabledWeaponCount;
}
