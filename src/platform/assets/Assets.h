#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/TypeName.h"

class SceneObject;

/// Everything below assets/, by its path without the extension. An asset is loaded once and then shared, so a change to
/// a template or a data asset shows in all that is made from it afterwards.
class Assets {
public:
    /// Asks whoever holds pictures and sounds to let go of those not in use; they come back when they are needed.
    static inline Event<> onReleaseUnused;

    /// `T` may be a component of a template's root. Throws `AssetError` when there is no such asset or it is wrong.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if (Ref<T> found = Find<T>(path)) return found;
        ThrowMissing(path, TypeName<T>());
    }

    /// None when there is no such asset or it is no `T`.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return Pick<T>(FindAny(path));
    }

    /// The templates or data assets that are a `T` anywhere below a folder, in the order of their paths.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> all;
        for (const std::string& path : PathsIn(folder)) {
            if (Ref<T> found = Find<T>(path)) all.push_back(std::move(found));
        }
        return all;
    }

    /// The asset itself as a `T`, or else the first component of it that is one.
    template <class T>
    static Ref<T> Pick(Object* asset) {
        return dynamic_cast<T*>(Pick(asset, [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }));
    }
    static Object* Pick(Object* asset, const std::function<bool(Object&)>& accepts);

    static Object* FindAny(std::string_view path);
    /// Whether there is such an asset, without building it.
    static bool Exists(std::string_view path);
    /// The XML assets below a folder, without the fragments that only other files include.
    static std::vector<std::string> PathsIn(std::string_view folder);
    /// Frees the pictures' device copies and the decoded sounds, which are read again when next used. Each change of
    /// scene calls it between the old scene and the new.
    static void ReleaseUnused() { onReleaseUnused.Raise(); }

    /// The objects of a scene below an inactive holder, which the caller destroys.
    static SceneObject& BuildScene(const std::string& name);

    /// Makes `find` the source of the assets below a top folder. It keeps what it loads, and gives null for a path that
    /// it lacks.
    static bool RegisterFolder(std::string_view folder, Object* (*find)(std::string_view path));

private:
    [[noreturn]] static void ThrowMissing(std::string_view path, std::string_view typeName);
};

/// Stands in the source file of a kind of asset that is not a template or a data asset.
#define REGISTER_ASSET_FOLDER(folder, find) \
    [[maybe_unused]] static const bool registeredFolder##folder = Assets::RegisterFolder(#folder, find)

/// The assets of assets/resources, which code asks for by name.
namespace Resources {

template <class T>
Ref<T> Load(const std::string& name) {
    return Assets::Load<T>("resources/" + name);
}

template <class T>
Ref<T> Find(const std::string& name) {
    return Assets::Find<T>("resources/" + name);
}

template <class T>
std::vector<Ref<T>> LoadAll(const std::string& folder) {
    return Assets::LoadAll<T>("resources/" + folder);
}

}  // namespace Resources
