#pragma once

#include "stages/bosses/BossController.h"

class AudioClip;
class Projectile;
class Weapon;

/// The ringmaster of the mountain ruins: it keeps its distance and strikes from afar, from its first phase opens gates
/// at the field's edges out of which torpedoes cross the field, and in its last phase stands and throws roses, the
/// first hits after each throw only sending it away in a swirl of petals. It tires as it throws: after its first few
/// throws each grants one dodge fewer, so that its last phase ends however well it dodges.
class DuvuroController final : public BossController {
public:
    static void Describe(Type<DuvuroController>& type);

    int RoseDodgesLeft() const { return roseDodgeLeft; }
    /// The dodges that a throw grants, counted from the first throw as 1: `roseDodge` for the first few, then one
    /// fewer a throw down to none.
    int RoseDodgesOfThrow(int thrown) const;

    /// How many throws grant every dodge before it tires.
    static constexpr int freshThrows = 3;

    /// Gates open at most this many at a time; an index of `gates` lines up with none of them.
    static constexpr int gates = 5;
    /// How far behind its gate a torpedo sets off, and how far it flies.
    static constexpr float pedoRunUp = 5;
    static constexpr float pedoRange = 30;

protected:
    void SetUp() override;
    Routine MovePattern() override;
    Routine AttackPattern() override;

private:
    float DodgeRule(float change);
    /// The point of the field farthest from the target in depth, of a few drawn at random.
    Vec3 DodgePoint();
    void Step();
    void Die();
    Routine Strike();
    Routine OpenGates();
    void OpenGate(int index, int liningUp);

    Ref<SceneObject> gateEffect;
    Ref<Projectile> flyingPedo;
    Ref<Weapon> roseWeapon;
    int roseDodge = 3;
    int roseDodgeLeft = 0;
    int rosesThrown = 0;
    /// The whoosh of a torpedo leaving its gate.
    Ref<AudioClip> gateSFX;
};
