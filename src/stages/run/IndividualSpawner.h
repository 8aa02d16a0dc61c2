#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

class BoxCollider;

/// A spawn point of the field: a trigger box that creates one enemy when the player comes near, or when the rush
/// calls it.
class IndividualSpawner final : public Component, public ContactListener {
public:
    static void Describe(Type<IndividualSpawner>& type);

    /// Creates the enemy under the stage's scaler. Once the run has ended it only removes the spawn point.
    void Spawn(bool once);

    /// How far along x the player sets it off from: the trigger box's width.
    float DistanceTrigger() const;
    void SetDistanceTrigger(float value);
    /// Off, only the rush fires it.
    void SetTriggerEnabled(bool value);

    /// The template that it creates; it keeps its default when no enemy is chosen.
    Ref<SceneObject> objectToSpawn;
    /// Raised with the spawn point and the created object after a firing.
    Event<Ref<IndividualSpawner>, Ref<SceneObject>> onSpawn;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<BoxCollider> collider;
    bool triggered = false;
};
