#include "combat/player/PlayerController.h"

#include "combat/weapons/Weapon.h"
#include "platform/scene/Spawn.h"

namespace {

constexpr const char* leftHand = "Armature/Spine1/Spine2/Hand_L/Hand_L_2/Weapon_L";
constexpr const char* rightHand = "Armature/Spine1/Spine2/Hand_R/Hand_R_2/Weapon_R";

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

Ref<Weapon> PlayerController::SpawnWeapon(const Ref<Weapon>& weaponPref, SceneObject& characterObj) {
    SceneObject& hand = characterObj.At(HeldLeft(weaponPref->weaponData->weaponType) ? leftHand : rightHand);
    const Ref<Weapon> weapon = Spawn(weaponPref, hand);
    weapon->SetLevel(weaponPref->Level());
    return weapon;
}
