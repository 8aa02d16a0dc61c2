/*
 * Turns a finger going down or up into a call on the player: down selects the slot's weapon, up
 * releases it. The button shrinks while held, and the held state is kept even when there is no
 * player.
 */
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

void WeaponButton::Press(bool state) {
    // Ends a scaling still under way, so that a quick tap does not leave two of them working on
    // the button at once.
    Tween::CompleteAll(Self());
    Tweens::Scale(Self(), Vec3(state ? pressedScale : 1), dipTime);
    if (const Ref<PlayerController> player = PlayerController::Instance()) {
        if (state) {
            player->ChangeWeapon(weaponIndex, false);
        } else {
            player->WeaponRelease();
        }
    }
    hold = state;
}

void WeaponButton::OnPointerDown(const PointerEvent&) {
    Press(true);
}

void WeaponButton::OnPointerUp(const PointerEvent&) {
    Press(false);
}
