#pragma once

#include "platform/core/Event.h"

class SceneObject;

/// Carries fingers and the wheel to the pointer handlers under them.
namespace Pointers {

/// A finger came down on this element, or on none. Raised before any handler hears of it.
inline Event<Ref<SceneObject>> onPress;

/// Delivers this frame's input.
void Update();

}  // namespace Pointers
