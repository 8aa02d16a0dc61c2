#pragma once

#include "platform/core/Math.h"

union SDL_Event;

/// Turns the window's events into the game's.
namespace SdlInput {

/// Posts what an event says of fingers, the mouse, keys, text or focus. `windowSize` is in the desktop's units, which
/// on a dense display are larger than the pixels of `screenSize`.
void Post(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);
/// Opens or closes the system's text entry, as `Input::SetTextEntry` last asked.
void SyncTextEntry();

}  // namespace SdlInput
