/*
 * Keeps one Finger for each touch that is down and feeds it the frame's input in order. A press
 * creates the finger on whatever HitTest finds, moves go to it by id, and a lift or a loss of
 * focus takes it out.
 */
#include "platform/ui/pointer/Pointers.h"

#include "platform/input/Input.h"
#include "platform/ui/pointer/Finger.h"
#include "platform/ui/pointer/HitTest.h"

namespace {

std::map<int, Finger> fingers;

void Deliver(const InputEvent& event) {
    // Moves and lifts of an id without a finger find the end of the map and are ignored.
    const auto finger = fingers.find(event.finger);
    switch (event.kind) {
        case InputEvent::Kind::touchDown: {
            const Ref<SceneObject> hit = HitTest(event.position);
            Pointers::onPress.Raise(hit);
            fingers.insert_or_assign(event.finger, Finger(event.finger, event.position, hit));
            break;
        }
        case InputEvent::Kind::touchMove:
            if (finger != fingers.end()) finger->second.Move(event.position);
            break;
        case InputEvent::Kind::touchUp:
            if (finger != fingers.end()) fingers.extract(finger).mapped().Lift(event.position);
            break;
        case InputEvent::Kind::wheel:
            Handlers<WheelHandler>::Above(HitTest(event.position)).Send(&WheelHandler::OnWheel, event.wheel);
            break;
        case InputEvent::Kind::focusLost:
            // The map is emptied before the handlers hear of the cancel, as a lift also does.
            for (auto& [id, held] : std::exchange(fingers, {})) held.Cancel();
            break;
        default: break;
    }
}

}  // namespace

void Pointers::Update() {
    for (auto& [id, finger] : fingers) finger.LetGoOfHidden();
    for (const InputEvent& event : Input::Events()) Deliver(event);
}
