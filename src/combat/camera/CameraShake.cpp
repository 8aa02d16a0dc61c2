/*
 * Starts a position shake on a given object or the main camera. Shake passes the component's own
 * settings to the static DoShake, which other code can call without an instance. With
 * `playOnCreate` set, each enabling shakes, not only the first.
 */
#include "combat/camera/CameraShake.h"

#include "platform/render/Camera.h"
#include "platform/scene/Tweens.h"

REGISTER_TYPE(CameraShake);

void CameraShake::Describe(Type<CameraShake>& type) {
    type.Field("duration", &CameraShake::duration);
    type.Field("strength", &CameraShake::strength);
    type.Field("vibrato", &CameraShake::vibrato);
    type.Field("randomness", &CameraShake::randomness);
    type.Field("snapping", &CameraShake::snapping);
    type.Field("fadeOut", &CameraShake::fadeOut);
    type.Field("useCamera", &CameraShake::useCamera);
    type.Field("playOnCreate", &CameraShake::playOnCreate);
    type.Action("Shake", &CameraShake::Shake);
}

void CameraShake::DoShake(Ref<SceneObject> useCamera, float duration, float strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    if (!useCamera) {
        const Ref<Camera> main = Camera::Main();
        // With neither an object nor a main camera the request is dropped.
        if (!main) return;
        useCamera = &main->Self();
    }
    // Must come before the new shake, which would otherwise start from wherever a running one had
    // pushed the object.
    Tween::CompleteAll(useCamera, Callbacks::skip);
    // The single strength applies to all three axes: 1 becomes (1, 1, 1).
    Tweens::ShakePosition(*useCamera, {duration, Vec3(strength), vibrato, randomness, snapping, fadeOut});
}

void CameraShake::Shake() {
    DoShake(useCamera, duration, strength, vibrato, randomness, snapping, fadeOut);
}

void CameraShake::OnEnable() {
    if (playOnCreate) Shake();
}
