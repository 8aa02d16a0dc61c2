#pragma once

#include <span>

#include "platform/input/InputEvent.h"

/// A finger on the screen. One that has lifted is listed for that frame still.
struct Touch {
    int finger = 0;
    Vec2 position;
    /// A quick tap both begins and ends within one frame.
    bool began = false;
    bool ended = false;
};

/// What the player is doing in this frame. Widgets hear of it through their pointer handlers instead.
namespace Input {

std::span<const Touch> Touches();
/// Where a finger or the mouse was last seen.
Vec2 PointerPosition();

/// True in the frame in which the key went down; holding it does not repeat.
bool WasPressed(Key key);
/// True in the frame in which the key came up, or the window lost the keys.
bool WasReleased(Key key);
bool IsHeld(Key key);
inline bool BackPressed() {
    return WasPressed(Key::back);
}
/// The "Horizontal" axis of the arrow keys and of A and D: -1, 0 or 1.
float Horizontal();

/// This frame's events in order, with the repeats of held keys.
std::span<const InputEvent> Events();

/// Asks for typed text, which on a phone opens the keyboard.
void SetTextEntry(bool wanted);
bool TextEntryWanted();

/// Queues an event for the next frame.
void Post(InputEvent event);
/// Makes the queued events this frame's.
void BeginFrame();
/// Forgets every finger, key and queued event.
void Reset();

}  // namespace Input
