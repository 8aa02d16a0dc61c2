#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/core/Math.h"

class Projectile;
class SceneObject;
class StatusContainer;

/// An action for skill entries: by chance it places a copy of an object or a projectile at the owner or at the target.
/// A summoned projectile is never launched, so it must act on contact.
class SummonProjectileSO final : public DataAsset {
public:
    static void Describe(Type<SummonProjectileSO>& type);

    /// At the target with `summonOnTarget`, which then must be given; else at the caster. The projectile's damage is
    /// set from the caster's weapon first, in the template, so that it holds for every later copy too.
    void Summon(Ref<StatusContainer> caster, Ref<StatusContainer> target);
    /// At a place, turned as the place unless `fixRotation`.
    void Summon(SceneObject& place);

    /// From 0 to 1.
    float summonChance = 1;
    /// In the place's own space.
    Vec3 offsetPos{};
    /// The projectile's own object when unset.
    Ref<SceneObject> objToSummon;
    Ref<Projectile> projectile;
    /// Of the caster's weapon damage, for the projectile.
    float damagePercent = 1;
    /// Keeps the template's own rotation.
    bool fixRotation = false;
    bool summonOnTarget = false;
};
