/*
 * Eases the camera's x toward the target on each physics step, with the goal first clamped so that
 * the view stays between the boundaries. The present y and z serve as their own goals.
 */
#include "combat/camera/CameraFollow.h"

#include "platform/core/Math.h"
#include "platform/render/Camera.h"

void CameraFollow::Describe(Type<CameraFollow>& type) {
    type.Field("Target", &CameraFollow::target);
    type.Field("duration", &CameraFollow::duration);
    type.Field("boundaryLeft", &CameraFollow::boundaryLeft);
    type.Field("boundaryRight", &CameraFollow::boundaryRight);
}
REGISTER_TYPE(CameraFollow);

void CameraFollow::OnCreate() {
    thisCamera = Camera::Main();
}

void CameraFollow::OnPhysicsStep() {
    if (!target) return;
    float x = target->Position().x;
    if (boundaryLeft && boundaryRight && thisCamera) {
        // Half the view's width: size 5 at aspect 1.6 gives 8, so with a left end at -20 the goal
        // stops at -12.
        const float half = thisCamera->Size() * thisCamera->Aspect();
        // Where the field is narrower than the view both tests can hold, and the left end wins.
        if (x < boundaryLeft->Position().x + half) {
            x = boundaryLeft->Position().x + half;
        } else if (x > boundaryRight->Position().x - half) {
            x = boundaryRight->Position().x - half;
        }
    }
    const Vec3 position = Self().Position();
    Self().SetPosition(SmoothDamp(position, Vec3(x, position.y, position.z), velocity, duration, Time::physicsStep));
}
