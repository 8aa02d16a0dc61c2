/*
 * Walks a tree of elements depth first, drawing an element's graphic before its children.
 * DrawElement deals with the element and its mask, and DrawContents with models and children, each
 * working on its own copy of the inherited state so that siblings do not affect one another. The
 * batcher's group tint is shared: it is saved on construction, each fade starts from the saved
 * value, and the destructor puts it back.
 */
#include "platform/ui/CanvasPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Batcher.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ElementParts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/WorldCanvas.h"

namespace {

Mat4 ScaleAbout(Vec3 point, float scale) {
    return glm::translate(glm::scale(glm::translate(Mat4(1), point), Vec3(scale)), -point);
}

}  // namespace

CanvasPainter::CanvasPainter(Batcher& batcher) : batcher(batcher), outerTint(batcher.GroupTint()) {}

CanvasPainter::~CanvasPainter() {
    batcher.SetGroupTint(outerTint);
}

void CanvasPainter::DrawLayer(SceneObject& root) {
    // Starts above the root, since DrawElement applies the root's own group and would otherwise
    // count it twice.
    DrawElement(root, ElementParts(root), {.alpha = CanvasGroup::EffectOn(root.Parent()).alpha});
}

void CanvasPainter::DrawInWorld(SceneObject& root, const Mat4& toView) {
    DrawElement(root, ElementParts(root), {.effect = toView, .modelsDrawn = true});
}

void CanvasPainter::Fade(float alpha) {
    batcher.SetGroupTint(outerTint.WithAlpha(outerTint.a * alpha));
}

void CanvasPainter::DrawElement(SceneObject& object, const ElementParts& parts, Inherited inherited) {
    if (parts.group) inherited.alpha *= parts.group->Alpha();
    if (inherited.alpha <= 0) return;
    if (!parts.frame) return DrawContents(object, parts, inherited);

    const Rect area = parts.frame->LocalRect();
    if (const float scale = parts.frame->DrawScale(); scale != 1) {
        // Multiplied on the right, so an inner dip applies before those of its ancestors.
        inherited.effect *= ScaleAbout(object.ToWorld({area.Center(), 0}), scale);
    }
    batcher.SetTransform(inherited.effect * object.WorldMatrix());
    Fade(inherited.alpha);
    const auto drawGraphic = [&] { Log::Guard([&] { parts.graphic->Draw(batcher, area); }); };
    if (parts.graphic && (!parts.mask || parts.mask->showShape)) drawGraphic();

    if (!parts.mask) return DrawContents(object, parts, inherited);
    const bool shaped = parts.mask->shaped && parts.graphic;
    // White keeps the fade out of the mask's shape; the contents set their own tint. The mask must
    // be pushed before they also replace the transform, because `area` is in this element's space.
    batcher.SetGroupTint(Color::White());
    shaped ? batcher.PushMask(drawGraphic) : batcher.PushClip(area);
    DrawContents(object, parts, inherited);
    shaped ? batcher.PopMask() : batcher.PopClip();
}

void CanvasPainter::DrawContents(SceneObject& object, const ElementParts& parts, Inherited inherited) {
    // DrawTree takes the whole subtree, so the flag keeps deeper objects from drawing their models
    // again.
    if (!inherited.modelsDrawn && (parts.model || !parts.frame)) {
        Fade(inherited.alpha);
        DrawList::DrawTree(batcher, object);
        inherited.modelsDrawn = true;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        const ElementParts childParts(child);
        const bool drawsItself = inherited.modelsDrawn && dynamic_cast<WorldCanvas*>(childParts.model);
        if (!childParts.StandsApart() && !drawsItself) DrawElement(child, childParts, inherited);
    }
}
