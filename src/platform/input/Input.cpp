/*
 * Keeps the state of fingers and keys for one frame at a time. Post only queues; BeginFrame drops
 * what belonged to the last frame and then applies the queue in order, so the queries give the
 * same answers until the next BeginFrame. Everything lives in one file-wide state without a lock,
 * so the calls must not overlap across threads.
 */
#include "platform/input/Input.h"

#include <set>
#include <utility>
#include <vector>

namespace {

using Kind = InputEvent::Kind;

struct State {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    std::set<Key> held;
    std::set<Key> pressed;
    std::set<Key> released;
    Vec2 pointer;
    bool textEntry = false;
} state;

// Skips ended touches because a finger may lift and land again within one frame: down, up, down
// leaves two entries with the same number, and only the second is held.
Touch* HeldTouch(int finger) {
    const auto found =
        std::ranges::find_if(state.touches, [&](const Touch& touch) { return touch.finger == finger && !touch.ended; });
    return found == state.touches.end() ? nullptr : &*found;
}

/// False for an event of a finger that is not down, such as the mouse passing over the window.
bool ApplyTouch(const InputEvent& event) {
    // Set before any rejection, so that a mouse moving with no button down still updates the
    // pointer.
    state.pointer = event.position;
    Touch* touch = HeldTouch(event.finger);
    if (event.kind == Kind::touchDown) {
        if (touch) return false;
        state.touches.push_back({.finger = event.finger, .position = event.position, .began = true});
    } else {
        if (!touch) return false;
        touch->position = event.position;
        touch->ended = event.kind == Kind::touchUp;
    }
    return true;
}

bool Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::touchDown:
        case Kind::touchMove:
        case Kind::touchUp: return ApplyTouch(event);
        case Kind::keyDown:
            // The insertion succeeds only for a key not yet held, so repeats do not count as
            // presses.
            if (state.held.insert(event.key).second) state.pressed.insert(event.key);
            break;
        case Kind::keyUp:
            if (state.held.erase(event.key)) state.released.insert(event.key);
            break;
        case Kind::focusLost:
            // Held keys count as released now; a keyUp that arrives later finds nothing held and
            // releases nothing twice.
            state.released.insert(state.held.begin(), state.held.end());
            state.held.clear();
            for (Touch& touch : state.touches) touch.ended = true;
            break;
        case Kind::wheel:
        case Kind::text: break;
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

Vec2 Input::PointerPosition() {
    return state.pointer;
}

bool Input::WasPressed(Key key) {
    return state.pressed.contains(key);
}

bool Input::WasReleased(Key key) {
    return state.released.contains(key);
}

bool Input::IsHeld(Key key) {
    return state.held.contains(key);
}

float Input::Horizontal() {
    const bool right = IsHeld(Key::right) || IsHeld(Key::d);
    const bool left = IsHeld(Key::left) || IsHeld(Key::a);
    // Opposite directions cancel: both held gives 1 - 1 = 0.
    return static_cast<float>(right - left);
}

std::span<const InputEvent> Input::Events() {
    return state.events;
}

void Input::SetTextEntry(bool wanted) {
    state.textEntry = wanted;
}

bool Input::TextEntryWanted() {
    return state.textEntry;
}

void Input::Post(InputEvent event) {
    state.queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    state.events.clear();
    state.pressed.clear();
    state.released.clear();
    // Old touches must be tidied before the queue is applied, or new ones would lose their began
    // flag and quick taps would vanish unseen.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : state.touches) touch.began = false;
    for (InputEvent& event : std::exchange(state.queued, {})) {
        if (Apply(event)) state.events.push_back(std::move(event));
    }
}

void Input::Reset() {
    // Also withdraws the wish for text entry and puts the pointer back to its default.
    state = {};
}
