/*
 * Finds what lies under a screen point by a depth-first walk over the canvases. The list of layers
 * is taken in reverse and children from last to first, and the first element that catches the
 * point ends the search. An object's children are asked before the object itself, so a button
 * inside a panel wins over the panel.
 */
#include "platform/ui/pointer/HitTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ElementParts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/pointer/PointerHandlers.h"

namespace {

// A frame scaled to zero on either axis covers nothing. The check comes first because such a frame
// has no inverse to bring the point into its local space.
bool Covers(RectTransform& frame, Vec2 screenPoint, const Edges& padding = {}) {
    const Vec3 scale = frame.Self().WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    return padding.Grow(frame.LocalRect()).Contains(frame.ScreenToLocal(screenPoint));
}

// A wheel handler does not count here, so an object with nothing else and no graphic is passed
// over.
bool HasHandler(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& owned) {
        Component* component = owned.get();
        return component->IsEnabled() &&
               (dynamic_cast<PressHandler*>(component) || dynamic_cast<DragHandler*>(component) ||
                dynamic_cast<DropHandler*>(component));
    });
}

// A group or mask that refuses the point cuts off the whole subtree, not just the object.
SceneObject* Search(SceneObject& object, const ElementParts& parts, Vec2 point) {
    if (parts.group && !parts.group->BlocksPointer()) return nullptr;
    if (parts.mask && !Covers(*parts.frame, point)) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        const ElementParts childParts(child);
        if (childParts.StandsApart()) continue;
        if (SceneObject* hit = Search(child, childParts, point)) return hit;
    }
    // A graphic decides alone: when it is not hittable, the object is missed even if it has
    // handlers.
    if (parts.graphic) {
        return parts.graphic->IsHittable() && Covers(*parts.frame, point, parts.graphic->HitPadding()) ? &object
                                                                                                       : nullptr;
    }
    return parts.frame && HasHandler(object) && Covers(*parts.frame, point) ? &object : nullptr;
}

}  // namespace

Ref<SceneObject> HitTest(Vec2 screenPoint) {
    std::vector<Ref<Canvas>> layers = Canvas::Layers();
    std::ranges::reverse(layers);
    for (const Ref<Canvas>& layer : layers) {
        SceneObject& root = layer->Self();
        if (!CanvasGroup::EffectOn(root).blocksPointer) continue;
        if (SceneObject* hit = Search(root, ElementParts(root), screenPoint)) return hit;
    }
    return nullptr;
}
