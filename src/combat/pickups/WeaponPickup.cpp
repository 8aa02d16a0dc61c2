/*
 * Offers a weapon through the stage's one pickup button while the player is inside the trigger.
 * Entering shows the button and binds its tap to this pickup, and a tap passes the weapon to the
 * player's WeaponPickupController. Leaving, taking or destruction hides the button and unbinds it.
 */
#include "combat/pickups/WeaponPickup.h"

#include "app/widgets/ChildIcon.h"
#include "combat/pickups/WeaponPickupController.h"
#include "combat/player/PlayerController.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/Button.h"
#include "stages/run/GameController.h"

REGISTER_TYPE(WeaponPickup);

void WeaponPickup::Describe(Type<WeaponPickup>& type) {
    type.Field("weapon", &WeaponPickup::weapon);
    type.Field("level", &WeaponPickup::level);
    type.Field("duration", &WeaponPickup::duration);
    type.Field("ammo", &WeaponPickup::ammo);
    type.Field("pickSFX", &WeaponPickup::pickSFX);
    type.Action("PickUpInReach", &WeaponPickup::PickUpInReach);
}

void WeaponPickup::OnCreate() {
    // Looked up once; a pickup created without a game controller has no button and so never offers
    // its weapon.
    if (GameController::instance) pickupButton = GameController::instance->PickupButton();
    if (const Ref<SpriteRenderer> renderer = Self().GetComponentInChildren<SpriteRenderer>(Inactive::include))
        weaponSprite = renderer->GetSprite();
}

void WeaponPickup::PickUpInReach() {
    const Ref<GameController> controller = GameController::instance;
    const Ref<SceneObject> button = controller ? controller->PickupButton() : nullptr;
    // A hidden button means that nothing is on offer, so the request is dropped.
    if (!button || !button->IsActiveInHierarchy()) return;
    if (const Ref<Button> tap = button->GetComponent<Button>()) tap->Click();
}

void WeaponPickup::OnTriggerEnter(Collider& other) {
    if (other.Self().Tag() != "Player" || !pickupButton) return;
    inReach = true;
    pickupButton->SetActive(true);
    ShowChildIcon(*pickupButton, weaponSprite);
    if (const Ref<Button> tap = pickupButton->GetComponent<Button>()) {
        // Pickups share the button, so an earlier one's handler must go first, or one tap would
        // take both weapons.
        tap->onClick.ClearAll();
        tap->onClick.Subscribe(this, [this] { Take(); });
    }
}

void WeaponPickup::OnTriggerExit(Collider& other) {
    if (other.Self().Tag() == "Player") Leave();
}

void WeaponPickup::OnDestroy() {
    // A pickup that is not in reach must leave the button alone, as another one may be using it.
    if (inReach) Leave();
}

void WeaponPickup::Take() {
    DataStorage::PlayOneShot(pickSFX);
    if (const Ref<PlayerController> player = PlayerController::Instance()) {
        if (const Ref<WeaponPickupController> hands = player->GetComponent<WeaponPickupController>())
            hands->Pickup(weapon, level, duration, ammo);
    }
    // Clears `inReach` before the destruction, so OnDestroy does not release the button a second
    // time.
    Leave();
    Self().Destroy();
}

void WeaponPickup::Leave() {
    inReach = false;
    if (!pickupButton) return;
    pickupButton->SetActive(false);
    if (const Ref<Button> tap = pickupButton->GetComponent<Button>()) tap->onClick.ClearAll();
}
