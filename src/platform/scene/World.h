#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

/// All objects there are: those of the scene, the persistent ones and the templates. It finds them and runs their
/// life cycle.
class World {
public:
    /// The first object, active in the hierarchy, that has the path's first name and a descendant at the rest of it.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::skip) {
        const Ref<T> found = SceneRoot().GetComponentInChildren<T>(inactive);
        return found ? found : PersistentRoot().GetComponentInChildren<T>(inactive);
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::skip) {
        std::vector<Ref<T>> all = SceneRoot().GetComponentsInChildren<T>(inactive);
        for (Ref<T>& found : PersistentRoot().GetComponentsInChildren<T>(inactive)) all.push_back(std::move(found));
        return all;
    }

    // The hidden parents of the objects at the top.
    static SceneObject& SceneRoot();
    static SceneObject& PersistentRoot();
    /// Never active, so nothing below it runs.
    static SceneObject& TemplateRoot();

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend class Scenes;

    static SceneObject* MakeRoot(bool active);
    static SceneObject* Search(const std::function<bool(SceneObject&)>& found);

    static void Sync(const std::vector<Ref<Component>>& components);
    static void QueueStart(Component& component);
    static void StartPending();
    static void RunPhysicsStep();
    static void RunUpdate();
    static void RunLateUpdate();
    static void Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* wanted);

    /// Moves the children of `holder` into the scene; all of them can be found before the first hook runs.
    static void Populate(SceneObject& holder);
    /// Destroys all children of a root, and whatever their last hooks put there.
    static void Empty(SceneObject& root);
    static void DestroyAtFrameEnd(Ref<Object> object);
    /// Disables all of them before the first is told of its destruction.
    static void DestroyNow(std::vector<Ref<SceneObject>> objects);
    /// Keeps the memory of something destroyed until no code of it can be on the stack.
    static void Bury(std::unique_ptr<Object> object);
    static void EndFrame();
};
