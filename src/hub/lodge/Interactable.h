#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

/// Something in the lodge that the player walks up to and uses with the interact button: a door, a plot, the stove.
class Interactable : public Component, public ContactListener {
public:
    static void Describe(Type<Interactable>& type);

    /// Does what the object is for and, when it does something, tucks its prompt away.
    virtual void Interact();

    /// Seconds that the button must be held; 0 or less acts at the press.
    float Hold() const { return hold; }

    Event<> onInteract;

protected:
    void ShrinkIcon();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static constexpr float iconTime = 0.5f;

    /// The prompt shown above the object while the player is near.
    Ref<SceneObject> icon;
    float hold = 0;
    Vec3 iconScale{1};
};
