#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Layer.h"

class Component;
class TypeInfo;
template <class T>
class Type;

/// Whether a search looks into inactive descendants.
enum class Inactive { skip, include };
/// Which pose an object keeps when it changes its parent.
enum class Keep { worldPose, localPose };

/// A named node of the scene: it has a pose, children and components. The component templates are defined in
/// Component.h.
class alignas(64) SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);
    /// An empty, active object under `parent`, or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    /// The object's own switch.
    bool IsActive() const { return active; }
    /// On, under ancestors that are all on, and not a template.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsTemplate() const;

    /// Destroys the object with its descendants at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    /// Safe from inside the object's own hooks and routines: the memory lasts until the frame ends.
    void DestroyNow();
    /// Moves the object to the top, where it survives scene loads.
    void MakePersistent();

    Ref<SceneObject> Parent() const;
    /// With no parent the object goes to the top of the scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::worldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A list of its own, so the children may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index beyond either end counts as that end.
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The descendant at a path of names such as "Mask/Icon", active or not; none when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Like `Find`, but throws an error that names the path.
    SceneObject& At(std::string_view path) const;
    /// The names from the top down to this object.
    std::string Path() const;
    /// Walks this object and its descendants, parents first, up to the first for which `found` is true.
    SceneObject* Search(Inactive inactive, const std::function<bool(SceneObject&)>& found) const;

    // These give none, or an empty list, when there is no such component. Searches begin with the object itself.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::skip) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent();
    Ref<Component> AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> GetOrAddComponent();

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalAngles() const { return ToEuler(localRotation); }
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 Angles() const { return ToEuler(Rotation()); }
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The scale along the object's own axes; only an approximation under a rotated, unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const {
        const SceneObject* above = parent && parent->parent ? parent : nullptr;
        if (above) above->WorldMatrix();
        if (poseStale || (above && placedUnder != above->poseStamp)) RefreshPose();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class Spawner;
    friend class World;

    SceneObject();

    // Building blocks that call no hook.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const TypeInfo& type);
    std::unique_ptr<Component> Release(Component& component);
    void RefreshActivity(std::vector<Ref<Component>>& affected);

    void MoveUnder(SceneObject& newParent, Keep keep);
    /// Brings the activity of the subtree up to date and calls the hooks that follow from it.
    void SyncActivity();
    void Notify(void (Component::*hook)());
    void RefreshPose() const;

    // The pose leads, in one cache line with the object's header: an animator writes hundreds of bones a frame and
    // reads nothing else of them.
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    /// Its own pose has changed since its world matrix was worked out.
    mutable bool poseStale = true;
    bool active = true;
    bool activeInHierarchy = false;
    bool dying = false;
    Layer layer;

    /// Null only for the world's hidden roots.
    SceneObject* parent = nullptr;
    // A move tells no descendant: each finds out when asked, by the stamp of the matrix that it stands on. So moving a
    // model costs the same however many parts it has, and parts that nobody asks about cost nothing.
    /// Rises with each world matrix worked out, by any object.
    mutable uint64_t poseStamp = 0;
    /// The parent's stamp when this one's world matrix was worked out.
    mutable uint64_t placedUnder = 0;
    mutable Mat4 worldMatrix{1};
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    std::string name;
    std::string tag;
};
