#pragma once

#include "platform/core/Ref.h"

class SceneObject;
class Sprite;

/// Shows `sprite` on the first child of `button`, which is where a button of the stage keeps its icon. A button
/// without children, or whose first child is no image, is left as it is.
void ShowChildIcon(SceneObject& button, const Ref<Sprite>& sprite);
