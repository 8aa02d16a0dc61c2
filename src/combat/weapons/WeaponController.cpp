#include "combat/weapons/WeaponController.h"

#include "combat/stats/StatusContainer.h"
#include "combat/weapons/Weapon.h"

REGISTER_TYPE(WeaponController);

void WeaponController::Describe(Type<WeaponController>& type) {
    type.Field("currentWeapon", &WeaponController::currentWeapon);
}

void WeaponController::OnCreate() {
    statusContainer = GetComponent<StatusContainer>();
}
