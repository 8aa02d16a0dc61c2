#include "combat/weapons/WeaponButton.h"

#include "combat/player/PlayerController.h"
#include "combat/weapons/WeaponController.h"

void WeaponButton::Describe(Type<WeaponButton>&) {}
REGISTER_TYPE(WeaponButton);

void WeaponButton::Press(bool state) {
    held = state;
    const Ref<PlayerController> player = PlayerController::Instance();
    if (player && player->weaponController && player->controlable) player->weaponController->Press(state);
}

void WeaponButton::OnPointerDown(const PointerEvent&) {
    Press(true);
}

void WeaponButton::OnPointerUp(const PointerEvent&) {
    Press(false);
}

void WeaponButton::OnUpdate() {
    // A held blade swings again as soon as it is ready.
    if (held) Press(true);
}
