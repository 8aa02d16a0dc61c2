#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Animator;
class AudioClipSO;
class AudioPlayer;
class BondLevel;
class CameraShake;
class Collider;
class ExpGameplay;
class Image;
class Movement;
class StatusContainer;
class UltimateTrigger;
class Unit;
class Weapon;
class WeaponController;

/// The hero whom the player steers in a stage: she walks in, wears the chosen hero's model, gathers the stats of her
/// talents, cards and bond, holds the weapons of her slots, reacts to blows and ends the run when she falls.
class PlayerController final : public Component {
public:
    static void Describe(Type<PlayerController>& type);

    /// The hero of the scene, looked up once when none is kept; none in a scene without one.
    static Ref<PlayerController> Instance();

    /// A copy of the weapon in the hand that its kind is held in: the left for blades, pistols, mines and what is
    /// thrown, the right for the rest. It keeps the template's level.
    static Ref<Weapon> SpawnWeapon(const Ref<Weapon>& weaponPref, SceneObject& characterObj);

    /// Control is counted: each taker (a dash, an ultimate, a cut-in) gives back what it took. Without control the
    /// trigger is let go; when it returns, a slot button held through the lock acts at once.
    bool Controlable() const { return controlable > 0; }
    void SetControlable(bool value);

    /// Lets the trigger go.
    void WeaponRelease();
    /// Says one of her lines through her voice player; none, or no player, keeps quiet.
    void Speak(const Ref<AudioClipSO>& line) const;
    /// Takes the slot's weapon in hand, or pulls the trigger when it is in hand already. Changes are locked for a
    /// moment after one, unless `force`, which also keeps the skills' `changeWeapon` trigger quiet.
    void ChangeWeapon(int weaponIndex, bool force);
    void ChangeWeapon(const Ref<Weapon>& weapon, bool force);
    /// Takes a weapon (none: the current one) away for the rest of the stage, after the hero has changed to the first
    /// other slot with a live weapon. With no such slot nothing is taken.
    void DisableWeapon(Ref<Weapon> weapon = nullptr);
    /// Gives every live weapon this share of its maximum ammunition, raised by the `ammoGain` total; halves round to
    /// the even neighbour.
    void PlusAmmo(float percentage);
    /// A copy of the template in her hand, at the end of the list, full of ammunition.
    Ref<Weapon> AddWeapon(const Ref<Weapon>& weaponToAdd);
    /// The slots that can still fight.
    int ActiveWeaponCount() const { return static_cast<int>(weapons.size()) - disabledWeaponCount; }
    /// The maximum health of her level and stats; what she has above it is cut.
    void RefreshStatus();
    /// The walk-in is over and the stage's controls show.
    bool HasArrived() const { return arrived; }
    /// Alive while its unit has health.
    bool IsAlive() const;

    /// Where her shots leave from when a weapon has no muzzle.
    Ref<SceneObject> bulletSpawnPoint;
    /// One a slot, replaced by the weapons that her record equips; none is an empty slot.
    std::vector<Ref<Weapon>> weaponsPref;
    /// Per slot, a level that a stage's rules force on the weapon.
    std::vector<int> overrideWeaponLevels;
    /// Per slot, the icon of its button; the icon's parent is the button.
    std::vector<Ref<Image>> weaponImages;
    /// The live weapons, one a slot and then the picked-up ones; an empty or taken slot reads as none.
    std::vector<Ref<Weapon>> weapons;
    /// The stage's controls, hidden until she has walked in.
    Ref<SceneObject> gameplayUI;
    /// Flashes when she is hit.
    Ref<Image> redScreen;
    /// Speaks her lines.
    Ref<AudioPlayer> voicePlayer;
    /// Shakes the camera a little when she is hit, so that a blow is felt; the first among her children.
    Ref<CameraShake> hitShake;
    /// Where she walks in from and to, across.
    float walkInFrom = -10;
    float walkInTo = -4;

    /// Weapons taken away in this stage.
    int disabledWeaponCount = 0;
    /// Raised after each refresh of her stats.
    Event<> onRefreshStatus;

    Ref<Animator> animator;
    Ref<Movement> movement;
    Ref<ExpGameplay> expGameplay;
    Ref<BondLevel> bondLevel;
    Ref<UltimateTrigger> ultimateTrigger;
    Ref<Collider> collider;
    Ref<StatusContainer> statusContainer;
    Ref<Unit> unit;
    Ref<WeaponController> weaponController;

private:
    static inline Ref<PlayerController> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Puts the chosen hero's model under her, once; a trial hero of the stage stands in for her.
    void SetCharacter(const Ref<SceneObject>& characterObj);
    /// The tutorials' heroes and slots, then the record's equipment.
    void ChooseLoadout();
    void GatherStatSources();
    void InitWeapons();
    Routine WalkIn();
    /// A running stage: she runs of herself, to the race's music; in the sack race she hops in a sack.
    void SetUpRunning();
    Routine RefreshLoop();
    void OnLevelUp(int levelIndex);
    void OnDamaged();
    void FlashRed();
    void Die();
    void ShowSlotButton(size_t slot, bool shown);
    /// The button that takes the weapon of `weaponIndex` in hand: its slot's, or that of a picked-up weapon.
    Ref<SceneObject> SlotButton(int weaponIndex) const;
    /// Moves the ammunition count onto the button of the weapon in hand.
    void PlaceAmmoText(int weaponIndex);

    int controlable = 1;
    bool characterSet = false;
    bool arrived = false;
    float lastChange = -10;
};
