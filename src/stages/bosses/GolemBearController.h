#pragma once

#include <vector>

#include "platform/scene/Ease.h"
#include "stages/bosses/BossController.h"

class Animator;
class AudioClip;
class AudioSource;
class Collider;
class ParticleSystem;
class Projectile;
class Unit;
class Weapon;

/// Vodod Iver, the stone bear of the river's gorge, shielded by pillars that each take a share of the blows it
/// receives. From its first phase it roars up three pillars whenever none stand; from its second it leaps onto the
/// hero, and every landing raises rings of stalagmites around itself and each pillar. Its `extraVars` are a
/// pillar's share of its health, the slam's damage and a stalagmite's, both on its claw's.
class GolemBearController final : public BossController {
public:
    static void Describe(Type<GolemBearController>& type);

    /// Called by the "Roar" animation.
    void SummonPillar();
    /// Called by the jump animation at take-off.
    void JumpCallback();

    const std::vector<Ref<Unit>>& Pillars() const { return golemPillars; }

protected:
    void SetUp() override;
    Routine MovePattern() override;
    Routine AttackPattern() override;

private:
    float PillarShield(float change) const;
    void Land();
    void RaiseStalagmites();
    void RaiseRing(Vec3 around);
    void RefreshGlow();
    float ExtraVar(size_t index) const;
    float ClawDamage() const;

    Ref<Unit> golemPillarPref;
    int pillarCount = 3;
    int stalagmiteCount = 5;
    Ref<Projectile> slamExplosion;
    Ref<Projectile> stalagmite;
    Ref<AudioClip> roarSFX;
    Ref<AudioClip> stalagmiteSFX;
    Ref<ParticleSystem> shieldGlow;
    Ref<Weapon> meleeWeapon;
    std::vector<Ref<Unit>> golemPillars;
    float lastPillarCast = -9999;
    float lastJump = 0;
    Ref<AudioSource> audioSource;
    Ref<Animator> animator;
    Ref<Collider> collider;
    Vec3 rPos{0};
    Ease easeJump = Ease::outQuad;
    Ease easeLand = Ease::inQuad;
};
