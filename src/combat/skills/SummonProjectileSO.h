#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/core/Math.h"

class SceneObject;
class StatusContainer;

/// An action for skill entries: by chance it places a copy of an object at the owner or at the target.
class SummonProjectileSO final : public DataAsset {
public:
    static void Describe(Type<SummonProjectileSO>& type);

    /// At the target with `summonOnTarget`, which then must be given; else at the caster.
    void Summon(Ref<StatusContainer> caster, Ref<StatusContainer> target);
    /// At a place, turned as the place unless `fixRotation`.
    void Summon(SceneObject& place);

    /// From 0 to 1.
    float summonChance = 1;
    /// In the place's own space.
    Vec3 offsetPos{};
    Ref<SceneObject> objToSummon;
    /// Keeps the template's own rotation.
    bool fixRotation = false;
    bool summonOnTarget = false;
};
