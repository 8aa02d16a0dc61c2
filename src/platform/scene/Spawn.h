#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/Component.h"

/// Copies templates and live objects. Game code calls it through `Spawn`.
class Spawner {
public:
    /// Returns the counterpart of `original`, which is an object or one of its components.
    static Ref<Object> Copy(Object& original, Ref<SceneObject> parent, std::optional<Vec3> position,
                            std::optional<Quat> rotation);

private:
    struct Job;

    static SceneObject& CopyTree(const SceneObject& original, SceneObject& parent, Job& job);
};

/// The name of what an object was first spawned from: its own, less every "(Clone)" that `Spawn` gave it.
std::string TemplateName(std::string_view name);

/// A deep copy of an object, or of a component's whole object, named after it with "(Clone)", with its inner
/// references led to the copy. It has the original's local pose under `parent`, or at the top of the scene. When it is
/// active, its components are created and enabled before this returns.
template <class T>
Ref<T> Spawn(const Ref<T>& original, Ref<SceneObject> parent = nullptr) {
    return Spawner::Copy(*original, std::move(parent), {}, {}).template As<T>();
}

/// The same at a place in the world.
template <class T>
Ref<T> Spawn(const Ref<T>& original, Vec3 position, std::optional<Quat> rotation = {},
             Ref<SceneObject> parent = nullptr) {
    return Spawner::Copy(*original, std::move(parent), position, rotation).template As<T>();
}
