/*
 * Measures a frame with a large crowd of animated bears over a layered forest. PlantForest sets up
 * the camera and the backdrop, and SpawnBears adds the walkers from a fixed seed. The benchmark
 * then times whole frames, checks that the picture really changes, and reports update time and
 * draw calls separately.
 */
#include "bench/Benchmark.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/core/Random.h"
#include "platform/render/Batcher.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Spawn.h"
#include "support/ToolRun.h"

namespace {

constexpr int bearCount = 200;
constexpr int bearsPerFlash = 20;

void PlantForest() {
    const Ref<SceneObject> camera = SceneObject::Create("Main Camera");
    camera->AddComponent<Camera>();
    camera->SetPosition({0, 12, -17.3f});
    camera->SetAngles({30, 0, 0});
    for (const std::string layer : {"sky", "mountains", "farTrees", "ground", "nearTrees"}) {
        const Ref<SpriteRenderer> renderer = SceneObject::Create(layer)->AddComponent<SpriteRenderer>();
        renderer->Self().SetPosition({0, 2, 0});
        renderer->SetSprite(Assets::Load<Sprite>("art/forest/" + layer));
        renderer->SetSortingLayer(SortingLayer::background);
    }
}

void SpawnBears() {
    Random random(1);
    for (int index = 0; index < bearCount; ++index) {
        const Ref<Animator> bear = Spawn(Assets::Load<Animator>("templates/bears/Brown Bear"));
        bear->Self().SetPosition({random.Range(-8.0f, 8.0f), 0, random.Range(-4.0f, 4.0f)});
        // Odd bears are turned by 180 degrees, so both directions are drawn.
        bear->Self().SetAngles({0, index % 2 * 180, 0});
        bear->SetFloat("speed", 1);
        bear->Play(Animator::Hash("Walk"), 0, random.Value());
        // Every twentieth bear flashes, which makes 10 of the 200.
        if (index % bearsPerFlash == 0) bear->GetComponent<SortingGroup>()->SetEmission(Color::White());
    }
}

}  // namespace

/// Walking bears in the forest, all of them on screen and some flashing.
BENCHMARK(BearCrowd) {
    ToolRun run;
    PlantForest();
    SpawnBears();
    RenderTexture screen(Screen::Size().x, Screen::Size().y);
    const auto playFrame = [&] {
        run.Step();
        Application::Draw(&screen);
        // Reading the picture back waits for the device, as showing it would.
        screen.Pixels();
    };
    const double frameTime = Benchmark::MedianMilliseconds(200, playFrame);
    const Bitmap before = screen.Pixels();
    const int callsBefore = Batcher::Instance().DrawCalls();
    playFrame();
    // Without this check, a scene that stands still could pass with a flattering time.
    if (screen.Pixels().pixels == before.pixels) throw std::runtime_error("The bears do not move");
    // Braced values are evaluated from left to right, so the updates are timed before the draw
    // calls are read. The count stands for the single frame played above only as long as an update
    // draws nothing.
    return {{"bear_crowd_frame_ms", frameTime, 20},
            {"bear_crowd_update_ms", Benchmark::MedianMilliseconds(200, [&] { run.Step(); })},
            {"bear_crowd_draw_calls", static_cast<double>(Batcher::Instance().DrawCalls() - callsBefore), 30}};
}
