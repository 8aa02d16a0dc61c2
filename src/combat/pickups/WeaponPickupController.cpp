/*
 * Appends a copy of a weapon to the player's list, switches to it, and switches back when its time
 * or rounds run out. `picked` is set for as long as the loan lasts, and both the timer and the
 * empty-ammunition event end it through ChangeBack. Old copies stay in the list, so `lent` records
 * which entries must not be returned to.
 */
#include "combat/pickups/WeaponPickupController.h"

#include <algorithm>

#include "app/widgets/ChildIcon.h"
#include "combat/player/PlayerController.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponButton.h"
#include "combat/weapons/WeaponController.h"
#include "platform/ui/Image.h"

REGISTER_TYPE(WeaponPickupController);

void WeaponPickupController::Describe(Type<WeaponPickupController>& type) {
    type.Field("singleButton", &WeaponPickupController::singleButton);
    type.Field("weaponsButton", &WeaponPickupController::weaponsButton);
    type.Action("ChangeBack", &WeaponPickupController::ChangeBack);
}

void WeaponPickupController::OnCreate() {
    if (singleButton) singleButton->Self().SetActive(false);
}

void WeaponPickupController::Pickup(const Ref<Weapon>& weapon, int level, float duration, int ammo) {
    const Ref<PlayerController> player = GetComponent<PlayerController>();
    if (!weapon || !player || !player->weaponController) return;
    // Otherwise the timer of an earlier pickup would cut this one short.
    timer.Stop();
    weapon->RefreshData();
    picked = player->AddWeapon(weapon);
    lent.push_back(picked);
    // A level of 8 for a weapon capped at 5 becomes 5.
    picked->SetLevel(std::min(level, picked->MaxLevel()));
    // With a maximum of 30, 0 gives 30, 12 gives 12 and 50 gives 30.
    picked->SetAmmo(ammo <= 0 ? picked->MaxAmmo() : std::clamp(ammo, 0, picked->MaxAmmo()));
    // AddWeapon appends, so the last index is the copy's.
    const int slot = static_cast<int>(player->weapons.size()) - 1;
    if (singleButton) {
        singleButton->weaponIndex = slot;
        ShowChildIcon(singleButton->Self(), weapon->Icon());
    }
    // Forced, so that neither a recent change nor a loss of control keeps the copy out of her
    // hand.
    player->ChangeWeapon(slot, true);
    if (weaponsButton) weaponsButton->SetActive(false);
    if (singleButton) singleButton->Self().SetActive(true);
    // A pickup that replaces another keeps the subscription, so running empty calls ChangeBack
    // once.
    if (!listening) {
        listening = true;
        player->weaponController->onEmptyAmmo.Subscribe(this, [this] { ChangeBack(); });
    }
    lentFor = std::max(duration, 0.0f);
    lentUntil = Time::Now() + lentFor;
    if (duration > 0) timer = Delay(duration, [this] { ChangeBack(); });
}

void WeaponPickupController::ChangeBack() {
    timer.Stop();
    const Ref<PlayerController> player = GetComponent<PlayerController>();
    if (!player || !picked) return;
    if (listening && player->weaponController) {
        listening = false;
        player->weaponController->onEmptyAmmo.Unsubscribe(this);
    }
    // Needed here too, because ChangeWeapon is not reached when no slot is left.
    player->WeaponRelease();
    // Passes over empty slots and lent copies: of {empty, A, lent copy} it finds index 1.
    const auto live = std::ranges::find_if(player->weapons, [this](const Ref<Weapon>& weapon) {
        return weapon && std::ranges::find(lent, weapon) == lent.end();
    });
    // With no slot left to go back to, she keeps what she holds rather than nothing.
    if (live != player->weapons.end()) player->ChangeWeapon(static_cast<int>(live - player->weapons.begin()), true);
    picked = nullptr;
    if (weaponsButton) weaponsButton->SetActive(true);
    if (singleButton) singleButton->Self().SetActive(false);
}

void WeaponPickupController::OnUpdate() {
    if (!picked || !singleButton) return;
    const Ref<SceneObject> ring = singleButton->Self().Find("Ring");
    const Ref<Image> fill = ring ? ring->GetComponent<Image>() : nullptr;
    if (!fill) return;
    if (lentFor > 0) {
        // With 3 of 12 seconds left, a quarter of the ring is filled.
        fill->SetFillAmount((lentUntil - Time::Now()) / lentFor);
    } else if (picked->MaxAmmo() > 0) {
        fill->SetFillAmount(static_cast<float>(picked->Ammo()) / static_cast<float>(picked->MaxAmmo()));
    }
}
