#include "combat/weapons/WeaponButton.h"

#include "combat/player/PlayerController.h"
#include "platform/scene/Tweens.h"

namespace {

constexpr float pressedScale = 0.9f;
constexpr float dipTime = 0.1f;

}  // namespace

void WeaponButton::Describe(Type<WeaponButton>& type) {
    type.Field("weaponIndex", &WeaponButton::weaponIndex);
}
REGISTER_TYPE(WeaponButton);

void WeaponButton::Down() {
    Tween::CompleteAll(Self());
    Tweens::Scale(Self(), Vec3(pressedScale), dipTime);
    if (const Ref<PlayerController> player = PlayerController::Instance()) player->ChangeWeapon(weaponIndex, false);
    hold = true;
}

void WeaponButton::Up() {
    Tween::CompleteAll(Self());
    Tweens::Scale(Self(), Vec3(1), dipTime);
    if (const Ref<PlayerController> player = PlayerController::Instance()) player->WeaponRelease();
    hold = false;
}

void WeaponButton::OnPointerDown(const PointerEvent&) {
    Down();
}

void WeaponButton::OnPointerUp(const PointerEvent&) {
    Up();
}
