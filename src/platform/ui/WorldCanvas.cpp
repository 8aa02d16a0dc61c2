/*
 * Draws a tree of UI elements as part of the world, converting reference pixels to world units.
 * When asked to, it also moves its object sideways after the updates to keep it in the main
 * camera's view.
 */
#include "platform/ui/WorldCanvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Batcher.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/RectTransform.h"

REGISTER_TYPE(WorldCanvas);

void WorldCanvas::Describe(Type<WorldCanvas>& type) {
    type.Base<Renderer>();
    type.Requires<RectTransform>();
    type.Field("keepOnScreen", &WorldCanvas::keepOnScreen);
}

WorldCanvas::WorldCanvas() {
    SetSortingLayer(SortingLayer::overlay);
    SetFacesCamera(true);
}

void WorldCanvas::Draw(const DrawContext& context) {
    const Mat4& toWorld = Self().WorldMatrix();
    // A canvas scaled to nothing has no inverse matrix, and nothing to show either.
    if (glm::determinant(toWorld) == 0) return;
    const Mat4 fromPixels = glm::scale(context.batcher.Transform(), Vec3(1 / pixelsPerUnit));
    CanvasPainter(context.batcher).DrawInWorld(Self(), fromPixels * glm::inverse(toWorld));
}

void WorldCanvas::OnCreate() {
    home = Self().LocalPosition();
}

void WorldCanvas::OnLateUpdate() {
    if (!keepOnScreen) return;
    const Ref<Camera> camera = Camera::Main();
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!camera || !rect) return;
    // Starts from home in every frame, so the slide never adds up and shrinks to nothing once
    // there is room. Other changes to the local position are overwritten here.
    Self().SetLocalPosition(home);
    const Vec3 at = Self().Position();
    const float half = rect->Width() / 2 / pixelsPerUnit * glm::length(Vec3(Self().WorldMatrix()[0]));
    const float left = camera->WorldToViewport(at - Vec3(half, 0, 0)).x;
    const float right = camera->WorldToViewport(at + Vec3(half, 0, 0)).x;
    // A canvas as wide as the view cannot fit, and a span that is not positive would spoil the
    // division below.
    if (right <= left || right - left >= 1) return;
    // The view's width in world units at this depth, from the canvas's own.
    const float worldPerView = 2 * half / (right - left);
    float slide = 0;
    // With a half width of 1, a left edge at -0.1 and a right edge at 0.3, the view is 2 / 0.4 = 5
    // units wide and the slide is 0.5.
    if (left < 0) slide = -left * worldPerView;
    if (right > 1) slide = (1 - right) * worldPerView;
    if (slide != 0) Self().SetPosition(at + Vec3(slide, 0, 0));
}
