#pragma once

#include <vector>

#include "stages/bosses/BossController.h"

class Animator;
class AudioClip;
class AudioSource;
class MaterialGlow;
class Projectile;
class SpriteRenderer;
class Unit;

/// Divud Aded, the iron colossus of the river: its body cannot be hurt while either of its arms is up. With both
/// arms down it passes out and its furnace lies open for a few seconds; every phase calls bears to it. Killed, its
/// head comes off and rolls as a bomb: destroying the head wins the stage, and its fuse running out loses it. Left
/// alone on the field a while, it calls a bear.
class UltraBearController final : public BossController {
public:
    static void Describe(Type<UltraBearController>& type);

    /// Seconds left on the loose head's fuse.
    float ExplodeTimeLeft() const;
    int AliveArmCount() const { return aliveArmCount; }
    const std::vector<Ref<Unit>>& ArmUnits() const { return armUnits; }
    /// The loose head, once the body has fallen; hidden before.
    Ref<SceneObject> HeadDetached() const { return headDetached; }

    /// Called by the swing of one arm where its fist lands: 0 is the left arm.
    void ArmSmash(int arm);
    /// Called by the ground swing where both fists sweep the ground in front.
    void GroundSmash();

protected:
    void SetUp() override;
    Routine AttackPattern() override;

private:
    void SummonWave(int phase);
    /// Whether a bear other than itself and its arms stands on the field.
    bool HasCompany() const;
    Routine CallWhenAlone();
    Routine SummonEnemies(int count);
    void ArmDown(int arm);
    void ReviveArms();
    void DetachHead();
    void ReleaseHead();
    void LightFuse();
    void PulseFuse();
    Routine BeamAttack();
    /// Where the fist of that arm comes down, on the ground.
    Vec3 SmashSpot(int arm) const;
    void Blast(Vec3 at, float damageMultiplier);
    float BodyDamage() const;
    void TintHand(int arm, bool down);
    void Play(const Ref<AudioClip>& clip);

    float swingGroundCD = 15;
    float explodeDelay = 30;
    std::vector<Ref<Unit>> armUnits;
    Ref<SceneObject> beamObj;
    Ref<SceneObject> headObj;
    Ref<SceneObject> headDetached;
    Ref<SceneObject> bodyGlow;
    std::vector<Ref<SpriteRenderer>> lHandMeshes;
    std::vector<Ref<SpriteRenderer>> rHandMeshes;
    float explodeStart = 0;
    Ref<Animator> animator;
    int aliveArmCount = 0;
    float lastSwingGround = 0;
    /// The body's own death, held back while the head lives.
    Event<> onDie;
    Ref<MaterialGlow> headGlow;
    Ref<AudioSource> headAudioSource;

    /// The blast of a fist on the ground; its radius sizes the mark before it.
    Ref<Projectile> smashExplosion;
    /// Where each fist comes down, one a arm in the order of `armUnits`.
    std::vector<Ref<SceneObject>> smashSpots;
    float swingDamageMultiplier = 1.2f;
    float groundDamageMultiplier = 1;
    float beamDamageMultiplier = 0.35f;
    Ref<AudioClip> smashSFX;
    Ref<AudioClip> wakeSFX;
    Ref<AudioClip> passOutSFX;
    Ref<AudioClip> beamSFX;
    Ref<AudioSource> audioSource;
};
