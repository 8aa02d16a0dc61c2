/*
 * Turns its object about the z axis in each physics step: by the distance travelled, by a slider's
 * change, or steadily. `speed` scales all three.
 */
#include "app/widgets/world/RotateTransform.h"

#include "platform/ui/controls/Slider.h"

namespace {

constexpr float fullTurn = 360;

}  // namespace

void RotateTransform::Describe(Type<RotateTransform>& type) {
    type.Field("distanceBased", &RotateTransform::distanceBased);
    type.Field("bySlider", &RotateTransform::bySlider);
    type.Field("speed", &RotateTransform::speed);
}
REGISTER_TYPE(RotateTransform);

void RotateTransform::OnPhysicsStep() {
    const Vec3 position = Self().Position();
    float angle = 0;
    if (distanceBased) {
        const float distance = glm::length(position - lastpos);
        // Moving right turns the negative way: 0.5 units at a speed of 90 give -45.
        angle = position.x > lastpos.x ? -distance : distance;
    } else if (bySlider) {
        angle = (lastVal - bySlider->Value()) * fullTurn;
    } else {
        // A speed of 1 makes one turn a second.
        angle = Time::physicsStep * fullTurn;
    }
    Self().SetLocalRotation(Self().LocalRotation() * FromEuler({0, 0, angle * speed}));
    lastpos = position;
    if (bySlider) lastVal = bySlider->Value();
}
