#pragma once

#include "stages/bosses/BossController.h"

class AudioClip;
class AudioSource;
class Collider;
class Projectile;
class Weapon;

/// The great bear of the first chapter: a claw at close range, rocket volleys and jump slams. Nothing but its own
/// launcher can finish it: the blow that would, throws it into a rage in which it drops that launcher.
class DavivezovController final : public BossController {
public:
    static void Describe(Type<DavivezovController>& type);

    /// Called by the jump animation at take-off.
    void JumpCallback();
    void RageMode();
    void DropWeapon();
    bool InRage() const { return rage; }

    /// The one weapon whose hits may kill it.
    static constexpr const char* launcherId = "davivezov_launcher";

protected:
    void SetUp() override;
    Routine MovePattern() override;
    Routine AttackPattern() override;

private:
    float LauncherRule(float change, std::string_view weaponId);
    Routine TurnToPlayer();
    Routine JumpSlam();
    Routine RocketVolley();
    /// Lifts the boss out of the field, its collider off.
    void Rise();
    Vec3 LandingSpot();
    void Land();
    void UseWeapon(const Ref<Weapon>& weapon);
    float CurrentDamage() const;
    Routine KeepLauncherLoaded();
    void MarkClaw();

    Ref<Weapon> meleeWeapon;
    Ref<Weapon> rocketWeapon;
    float rocketDamageMultiplier = 1.1f;
    float jumpDamageMultiplier = 1.2f;
    float jumpDelay = 15;
    bool rage = false;
    Ref<Projectile> slamExplosion;
    RoutineHandle turningToPlayer;
    Ref<SceneObject> weaponPickup;
    Ref<AudioClip> roarSFX;
    Ref<AudioClip> fallSFX;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    /// The aura shown in the rage.
    Ref<SceneObject> aura;
    float lastJumpSeries = -9999;
};
