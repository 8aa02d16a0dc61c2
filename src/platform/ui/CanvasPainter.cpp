#include "platform/ui/CanvasPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Batcher.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ElementParts.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace {

Mat4 ScaleAbout(Vec3 point, float scale) {
    return glm::translate(glm::scale(glm::translate(Mat4(1), point), Vec3(scale)), -point);
}

}  // namespace

void CanvasPainter::Draw(SceneObject& root) {
    const Color tint = batcher.GroupTint();
    DrawElement(root, ElementParts(root), {.alpha = CanvasGroup::EffectOn(root.Parent()).alpha});
    batcher.SetGroupTint(tint);
}

void CanvasPainter::DrawElement(SceneObject& object, const ElementParts& parts, Inherited inherited) {
    if (parts.group) inherited.alpha *= parts.group->Alpha();
    if (inherited.alpha <= 0) return;
    if (!parts.frame) return DrawChildren(object, inherited);

    const Rect area = parts.frame->LocalRect();
    if (const float scale = parts.frame->DrawScale(); scale != 1) {
        inherited.effect *= ScaleAbout(object.ToWorld({area.Center(), 0}), scale);
    }
    batcher.SetTransform(inherited.effect * object.WorldMatrix());
    batcher.SetGroupTint(Color::White().WithAlpha(inherited.alpha));
    const auto drawGraphic = [&] { Log::Guard([&] { parts.graphic->Draw(batcher, area); }); };
    if (parts.graphic && (!parts.mask || parts.mask->showShape)) drawGraphic();

    if (!parts.mask) return DrawChildren(object, inherited);
    const bool shaped = parts.mask->shaped && parts.graphic;
    batcher.SetGroupTint(Color::White());
    shaped ? batcher.PushMask(drawGraphic) : batcher.PushClip(area);
    DrawChildren(object, inherited);
    shaped ? batcher.PopMask() : batcher.PopClip();
}

void CanvasPainter::DrawChildren(SceneObject& object, const Inherited& inherited) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        if (const ElementParts parts(child); !parts.StandsApart()) DrawElement(child, parts, inherited);
    }
}
