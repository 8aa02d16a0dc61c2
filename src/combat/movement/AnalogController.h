#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

class Movement;

/// The movement stick of a stage. The arrow keys and WASD steer through it too, since one mouse cannot steer and
/// fire at once.
class AnalogController final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<AnalogController>& type);

    /// The direction that the knob gives, on the ground: x across, z in depth.
    Vec3 Direction() const;

    /// On, the stick appears wherever the thumb first lands; off, it stays in its corner.
    static inline bool dynamicAnalog = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    void PutKnob(Vec2 screenPosition);
    Vec3 KeyDirection() const;

    Ref<SceneObject> handler;
    Ref<Movement> movement;
    Vec3 baseStart{0};
    bool held = false;
    /// The knob is where the keys put it.
    bool keysHeld = false;
};
