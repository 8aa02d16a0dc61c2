#pragma once

#include "platform/scene/Tweens.h"
#include "platform/ui/layout/Placement.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

// The tweens of UI values. Those of a rectangle have its object as their target, like those of the pose; the others
// have their component.
namespace Tweens {

Tween Fade(CanvasGroup& group, float to, float duration);
Tween Fade(Graphic& graphic, float to, float duration);
/// Fades the renderer alpha, leaving the colour alone.
Tween CrossFade(Graphic& graphic, float to, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fill(Image& image, float to, float duration);
Tween Slide(Slider& slider, float to, float duration);

Tween MoveAnchored(RectTransform& frame, Vec2 to, float duration);
Tween MoveAnchored(RectTransform& frame, Axis axis, float to, float duration);
Tween MoveAnchors(RectTransform& frame, Anchors to, float duration);
Tween Resize(RectTransform& frame, Vec2 to, float duration);
/// Leaves the other side as it is, also when that is "auto" or "fill".
Tween Resize(RectTransform& frame, Axis axis, float to, float duration);
/// Takes an element to the placement, rotation and scale that `model` has in its own parent.
Tween Morph(RectTransform& frame, RectTransform& model, float duration);

}  // namespace Tweens
