#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

class AudioClip;
class Sprite;
class Weapon;

/// A weapon lying in the field. While the hero stands by it the stage's pickup button shows it, and a tap on the
/// button lends it to her (`WeaponPickupController::Pickup`) and takes it off the field.
class WeaponPickup final : public Component, public ContactListener {
public:
    static void Describe(Type<WeaponPickup>& type);

    /// Taps the stage's pickup button when it shows a weapon in reach, as the key that stands in for it does.
    static void PickUpInReach();

    Ref<Weapon> weapon;
    int level = 1;
    /// Seconds that she keeps it; 0 is until its rounds run out.
    float duration = 0;
    /// Rounds; 0 or less is a full load.
    int ammo = 0;
    /// Played as she takes it up; optional.
    Ref<AudioClip> pickSFX;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Take();
    void Leave();

    Ref<SceneObject> pickupButton;
    Ref<Sprite> weaponSprite;
    bool inReach = false;
};
