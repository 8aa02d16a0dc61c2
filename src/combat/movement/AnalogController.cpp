/*
 * Turns the thumb or the keys into a direction for Movement. Both write only the knob's local
 * position, and each update reads the direction back from there, so they share one path. A held
 * pointer takes precedence over the keys. While the player is not controllable the knob still
 * moves, but a zero direction is sent.
 */
#include "combat/movement/AnalogController.h"

#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "platform/input/Input.h"

namespace {

constexpr float knobRadius = 30;
/// A stroke this close to upright is taken as straight up or down.
constexpr float verticalSnap = 20;
constexpr float deadZone = 6;

}  // namespace

void AnalogController::Describe(Type<AnalogController>& type) {
    type.Field("handler", &AnalogController::handler);
    type.Field("movement", &AnalogController::movement);
}
REGISTER_TYPE(AnalogController);

void AnalogController::OnStart() {
    baseStart = Self().Position();
    // Looked up only here: if there is no player at this moment, the stick stays without a
    // movement.
    if (!movement && PlayerController::Instance()) movement = PlayerController::Instance()->GetComponent<Movement>();
}

Vec3 AnalogController::KeyDirection() const {
    const float across = Input::Horizontal();
    // Opposite keys cancel out: w and s together give 1 - 1 = 0.
    const float depth = (Input::IsHeld(Key::w) || Input::IsHeld(Key::up) ? 1.f : 0.f) -
                        (Input::IsHeld(Key::s) || Input::IsHeld(Key::down) ? 1.f : 0.f);
    return {across, 0, depth};
}

Vec3 AnalogController::Direction() const {
    const Vec3 knob = handler->LocalPosition();
    return {knob.x, 0, knob.y};
}

void AnalogController::OnUpdate() {
    // The keys push the knob as a thumb would, so that the stick shows where they steer.
    const Vec3 keys = KeyDirection();
    if (!held && keys != Vec3(0)) {
        handler->SetLocalPosition({keys.x, keys.z, 0});
        // Remembered so that letting go of the keys centres the knob.
        keysHeld = true;
    } else if (!held && keysHeld) {
        handler->SetLocalPosition(Vec3(0));
        keysHeld = false;
    }
    const Vec3 knob = handler->LocalPosition();
    // Every push goes to the rim: (3, 4) has length 5 and becomes (18, 24), so the stick gives a
    // direction but no degree of speed. A centred knob is left out, as a zero vector cannot be
    // normalised.
    if (glm::length(Vec2(knob)) > 0) handler->SetLocalPosition(Vec3(Normalized(Vec2(knob)) * knobRadius, 0));
    if (!movement) return;
    const Ref<PlayerController> player = PlayerController::Instance();
    // Sent on every frame, zero included, because Movement approaches its target velocity by a
    // step per call.
    movement->Move(!player || player->Controlable() ? Direction() : Vec3(0));
}

void AnalogController::OnPointerDown(const PointerEvent& event) {
    // Moved before PutKnob, which measures from the stick's position; the first touch then counts
    // as the centre.
    if (dynamicAnalog) Self().SetPosition({event.position, 0});
    held = true;
    PutKnob(event.position);
}

void AnalogController::OnDrag(const PointerEvent& event) {
    PutKnob(event.position);
}

void AnalogController::OnPointerUp(const PointerEvent&) {
    if (dynamicAnalog) Self().SetPosition(baseStart);
    held = false;
    handler->SetLocalPosition(Vec3(0));
    if (movement) movement->Move(Vec3(0));
}

void AnalogController::PutKnob(Vec2 screenPosition) {
    Vec2 local = screenPosition - Vec2(Self().Position());
    // The snap comes before the dead zone: (15, 40) becomes (0, 40), while (15, 3) becomes (0, 3),
    // which is shorter than 6 and ends at the centre.
    if (std::abs(local.x) < verticalSnap) local.x = 0;
    if (glm::length(local) < deadZone) local = Vec2(0);
    handler->SetLocalPosition({local, 0});
}
