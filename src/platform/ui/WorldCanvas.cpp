#include "platform/ui/WorldCanvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Batcher.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/RectTransform.h"

REGISTER_TYPE(WorldCanvas);

void WorldCanvas::Describe(Type<WorldCanvas>& type) {
    type.Base<Renderer>();
    type.Requires<RectTransform>();
}

WorldCanvas::WorldCanvas() {
    SetSortingLayer(SortingLayer::overlay);
    SetFacesCamera(true);
}

void WorldCanvas::Draw(const DrawContext& context) {
    const Mat4& toWorld = Self().WorldMatrix();
    if (glm::determinant(toWorld) == 0) return;
    const Mat4 fromPixels = glm::scale(context.batcher.Transform(), Vec3(1 / pixelsPerUnit));
    CanvasPainter(context.batcher).DrawInWorld(Self(), fromPixels * glm::inverse(toWorld));
}
