#pragma once

#include <string>
#include <vector>

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

class AudioClip;
class Rigidbody;

/// Something on the field that the player picks up: health, ammunition, stage gold or an item, in any mix. It flies
/// to whoever touches it and applies itself there.
class Pickable final : public Component, public ContactListener {
public:
    static void Describe(Type<Pickable>& type);

    /// Flies to `picker` and applies itself on arrival.
    void Absorb(const Ref<SceneObject>& picker);

    float ammoPercentage = 0;
    float healthPercentage = 0;
    float mpPercentage = 0;
    /// Stage gold given; -1 works it out from the stage when the pickup appears.
    float gold = 0;
    bool playerOnly = false;
    /// The item granted; empty for a plain pickup.
    std::string itemID;

    /// Every pickup lying or flying in the scene.
    static inline std::vector<Ref<Pickable>> allPicks;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void Apply();

    Ref<AudioClip> pickSFX;
    Ref<Rigidbody> rb;
    Ref<SceneObject> flyingTo;
    bool flying = false;
    bool applied = false;
};
