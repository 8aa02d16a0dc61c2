#include "platform/scene/Scenes.h"

#include <deque>

#include "platform/assets/Assets.h"
#include "platform/scene/World.h"

namespace {

std::deque<std::shared_ptr<SceneLoad>> loads;

}  // namespace

void Scenes::Load(const std::string& name) {
    Open(name, Assets::BuildScene(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
    loads.push_back(std::make_shared<SceneLoad>());
    loads.back()->name = name;
    return loads.back();
}

void Scenes::Update() {
    if (loads.empty()) return;
    SceneLoad& load = *loads.front();
    if (!load.content) {
        load.done = !Log::Guard([&] { load.content = Assets::BuildScene(load.name); });
    } else if (load.allowActivation) {
        Open(load.name, *load.content);
        load.done = true;
    }
    if (load.done) loads.pop_front();
}

void Scenes::Open(std::string name, SceneObject& content) {
    // What the start-up hooks made belongs to the first scene.
    if (std::exchange(anyOpen, true)) {
        World::Empty(World::SceneRoot());
        onUnloaded.Raise(std::string(activeName));
        // Not before: the old scene, drawn under the loading screen to the last, would read its pictures again and
        // keep them through the whole of the new one.
        Assets::ReleaseUnused();
    }
    activeName = name;
    Time::sceneLoadedAt = Time::now;
    World::Populate(content);
    content.DestroyNow();
    onLoaded.Raise(name);
}
