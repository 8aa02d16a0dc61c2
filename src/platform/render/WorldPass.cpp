#include "platform/render/WorldPass.h"

#include "platform/render/Batcher.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace {

/// The rows of pixels that each quality level draws the world with, at most.
constexpr std::array<float, Screen::highestQuality + 1> rowsByQuality{540, 720, 1080, INFINITY};
/// Stretching a smaller picture over the screen costs too, so a slight saving is not worth it.
constexpr float leastReduction = 0.8f;

void DrawInto(Batcher& batcher, RenderTexture* target, const Camera& camera) {
    batcher.Begin(target, camera.Background());
    camera.Draw(batcher);
}

void DrawReduced(Batcher& batcher, RenderTexture* target, const Camera& camera, Vec2 size) {
    static std::unique_ptr<RenderTexture> reduced;
    if (!reduced || reduced->Size() != size) reduced = std::make_unique<RenderTexture>(size.x, size.y);
    DrawInto(batcher, reduced.get(), camera);
    batcher.End();
    batcher.Begin(target, Color::Clear());
    batcher.DrawTexture(reduced.get(), {{0, 0}, batcher.TargetSize()});
}

}  // namespace

void WorldPass::Begin(Batcher& batcher, RenderTexture* target) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->Target()) continue;
        DrawInto(batcher, camera->Target().get(), *camera);
        batcher.End();
    }
    const Ref<Camera> camera = Camera::Main();
    const float reduction = rowsByQuality[Screen::Quality()] / Screen::Size().y;
    if (!camera) {
        batcher.Begin(target, Screen::emptyColor);
    } else if (reduction < leastReduction) {
        DrawReduced(batcher, target, *camera, glm::round(Screen::Size() * reduction));
    } else {
        DrawInto(batcher, target, *camera);
    }
    batcher.SetView(Rect{{0, 0}, batcher.TargetSize()});
}
