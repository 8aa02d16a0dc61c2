#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/types/Type.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

/// A piece of behaviour on a scene object. An exception in a hook ends that call alone and is logged.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    /// The object that carries this component.
    SceneObject& Self() const { return *object; }
    const std::string& Name() const { return object->Name(); }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates; its routines and delayed calls go on.
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabled && !removing && object->IsActiveInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs a routine at once up to its first wait. It ends when the object is deactivated or the component destroyed.
    /// On an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Calls `action` in a later frame, after `seconds` of game time, active or not, unless the component is destroyed.
    RoutineHandle Delay(float seconds, std::function<void()> action);
    void CancelDelays();

    /// Destroys this component alone at the end of the frame.
    void Remove();
    void RemoveNow();

private:
    friend class SceneObject;
    friend class Spawner;
    friend class Spawner;
    friend class World;

    /// Once, when the object is first active, inside the call that spawned or activated it. Fields are loaded, but the
    /// components after this one have not been created yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the call that first enabled the component has returned and before its first update or drawing.
    virtual void OnStart() {}
    // A component that does not override an update is dropped from that update's list at the first call.
    virtual void OnPhysicsStep() { wantsPhysicsStep = false; }
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// Only for a component that was created. Whatever is destroyed along with it can still be used.
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    /// The object was copied or moved under a parent. Unlike the other hooks, it comes before `OnCreate` too.
    virtual void OnAttached(Keep) {}
    /// A child was added, removed, moved among its siblings, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// Calls the hooks that bring the component up to date with its own and its object's state.
    void Sync();
    void NotifyDestroy();
    void Finish();

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> delays;
    bool enabled = true;
    bool created = false;
    bool creating = false;
    bool running = false;
    bool started = false;
    bool removing = false;
    bool wantsPhysicsStep = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> all;
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
    return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    Ref<T> found;
    Search(inactive, [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> all;
    Search(inactive, [&](SceneObject& object) {
        for (Ref<T>& found : object.GetComponents<T>()) all.push_back(std::move(found));
        return false;
    });
    return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneObject::AddComponent() {
    return AddComponent(TypeOf<T>()).template As<T>();
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
}
