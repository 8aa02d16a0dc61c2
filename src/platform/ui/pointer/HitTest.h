#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SceneObject;

/// The frontmost element that catches a touch at a screen point, or none.
Ref<SceneObject> HitTest(Vec2 screenPoint);
