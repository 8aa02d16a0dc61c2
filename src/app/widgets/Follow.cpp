/*
 * Puts an element at its target's position plus `offset`, when created, when given a target and in
 * late update, after the target's own update has moved it. `Sync()` serves all three.
 */
#include "app/widgets/Follow.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

void Follow::Describe(Type<Follow>& type) {
    type.Field("target", &Follow::target);
    type.Field("targetByName", &Follow::targetByName);
    type.Field("offset", &Follow::offset);
    type.Field("tweenSpeed", &Follow::tweenSpeed);
    type.Field("alwaysSync", &Follow::alwaysSync);
    type.Field("useOverlay", &Follow::useOverlay);
    type.Field("useAnchorPoint", &Follow::useAnchorPoint);
}
REGISTER_TYPE(Follow);

void Follow::SetTarget(Ref<SceneObject> value) {
    target = std::move(value);
    Sync();
}

void Follow::Sync() {
    // Without a target the component stays enabled, so that one set later is still followed.
    if (!target) return;
    if (useAnchorPoint) {
        const Ref<RectTransform> own = GetComponent<RectTransform>();
        const Ref<RectTransform> theirs = target->GetComponent<RectTransform>();
        if (own && theirs) own->SetAnchoredPosition(theirs->AnchoredPosition() + Vec2(offset));
    }
    Vec3 aim = target->Position();
    if (useOverlay) {
        if (const Ref<Camera> camera = Camera::Main()) aim = camera->WorldToScreen(aim);
    }
    aim += offset;
    if (tweenSpeed == 0) {
        Self().SetPosition(aim);
    } else {
        const Vec3 from = Self().Position();
        const Vec3 way = aim - from;
        const float step = tweenSpeed * Time::Delta();
        const float distance = glm::length(way);
        // At a speed of 10 and a frame of 0.02 seconds the step is 0.2, a twentieth of a distance
        // of 4. The test lands exactly on the aim and also keeps a distance of 0 out of the
        // division.
        Self().SetPosition(distance <= step ? aim : from + way * (step / distance));
    }
    // This stops the late updates, though `SetTarget()` still moves the element.
    if (!alwaysSync) SetEnabled(false);
}
