/*
 * Keeps the tree of scene objects and the components on them. A parent owns its children through
 * unique pointers and a child points back with a plain one, so a move to another parent pairs
 * Detach with Adopt, which call no hook. Switching or moving an object first brings the tree into
 * its new state, then notifies the components concerned, and last has SyncActivity work out who is
 * active now. Much of this uses the parent unchecked, so it must not be called on the world's
 * hidden roots.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace {

// Hands ownership to the caller, or null when the list does not hold the pointer. The element is
// moved out before the erase, which would otherwise destroy it.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T* wanted) {
    const auto place = std::ranges::find(list, wanted, &std::unique_ptr<T>::get);
    if (place == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Action("SetActive", &SceneObject::SetActive);
    type.Action("Destroy", &SceneObject::Destroy);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& holder = parent ? *parent : World::SceneRoot();
    SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    object.name = std::move(name);
    // Set by hand, since a new object has no components to tell of the change.
    object.activeInHierarchy = holder.activeInHierarchy;
    holder.Notify(&Component::OnChildrenChanged);
    return object;
}

SceneObject::SceneObject() {
    // Lets `TypeInfo::Of` know the type.
    TypeOf<SceneObject>();
}

// Defined here because destroying the component list needs the full Component type, which the
// header only declares.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (active == value || IsDestroyed()) return;
    active = value;
    // The parent hears of it even when an inactive ancestor keeps the object off, in which case
    // SyncActivity finds nothing to change.
    parent->Notify(&Component::OnChildrenChanged);
    SyncActivity();
}

bool SceneObject::IsTemplate() const {
    return IsWithin(World::TemplateRoot());
}

void SceneObject::Destroy() {
    World::DestroyAtFrameEnd(this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    if (gameSeconds <= 0) return Destroy();
    // Holds a Ref and tests it, because the object may be destroyed before the time is up.
    Routines::Start(Routines::After(Wait::Seconds(gameSeconds), [self = Ref<SceneObject>(this)] {
        if (self) self->Destroy();
    }));
}

void SceneObject::DestroyNow() {
    World::DestroyNow({this});
}

void SceneObject::MakePersistent() {
    MoveUnder(World::PersistentRoot(), Keep::worldPose);
}

Ref<SceneObject> SceneObject::Parent() const {
    // An object at the top does have a parent, a hidden root, which is reported as none.
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    MoveUnder(newParent ? *newParent : World::SceneRoot(), keep);
}

void SceneObject::MoveUnder(SceneObject& newParent, Keep keep) {
    if (parent == &newParent || dying || IsDestroyed()) return;
    if (newParent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot go below itself", Path()));
    // The world pose is read before the move, because afterwards it would be worked out under the
    // new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject& oldParent = *parent;
    newParent.Adopt(Detach());
    if (keep == Keep::worldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of one, WorldScale gives just what the new parents contribute along
        // the object's axes, so position and rotation come first. A world scale of 2 under an
        // inherited 4 becomes a local 0.5. Where the inherited scale is 0, the old world scale is
        // taken as it is instead of the division.
        SetLocalScale(Vec3(1));
        const Vec3 inherited = WorldScale();
        SetLocalScale(glm::mix(scale / inherited, scale, glm::equal(inherited, Vec3(0))));
    }
    // Reaches components that are not yet created too, which Notify passes over.
    for (const auto& component : components) component->OnAttached(keep);
    Notify(&Component::OnParentChanged);
    oldParent.Notify(&Component::OnChildrenChanged);
    newParent.Notify(&Component::OnChildrenChanged);
    SyncActivity();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Take(parent->children, this);
    if (!self) return;
    // The object is already out of the list, so the count is one lower and the clamped index may
    // equal it, which means the end. With A, B, C, D, moving A to 9 clamps to 3 and gives B, C, D,
    // A.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Takes one name off the path and lets the child search for the rest; an empty rest means the
// child itself, so "Mask/" finds the same as "Mask".
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return Parent() ? parent->Find(rest) : nullptr;
    for (const auto& child : children) {
        if (child->name != first) continue;
        // Siblings may share a name: when the first "Mask" has no "Icon", the next "Mask" is
        // tried.
        if (Ref<SceneObject> found = child->Find(rest)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::At(std::string_view path) const {
    if (const Ref<SceneObject> found = Find(path)) return *found;
    throw MissingObject(fmt::format("\"{}\" has no descendant \"{}\"", Path(), path));
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

SceneObject* SceneObject::Search(Inactive inactive, const std::function<bool(SceneObject&)>& found) const {
    auto* self = const_cast<SceneObject*>(this);
    if (found(*self)) return self;
    // Walks by index, so that a callback that adds children does not invalidate the loop. The test
    // below looks at the child's own switch, so a search started inside an inactive tree still
    // works, and the starting object is tested even when it is off.
    for (size_t i = 0; i < children.size(); ++i) {
        if (inactive == Inactive::skip && !children[i]->active) continue;
        if (SceneObject* match = children[i]->Search(inactive, found)) return match;
    }
    return nullptr;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    for (const auto required : type.required) {
        // A component of a derived type meets the requirement too. Missing ones are added first,
        // with their own requirements, so they are there when this one starts.
        const auto isRequired = [&](const auto& own) { return TypeInfo::Of(*own).IsA(required().name); };
        if (std::ranges::none_of(components, isRequired)) AddComponent(required());
    }
    const Ref<Component> component = Attach(type);
    component->Sync();
    return component;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    // A move to the top needs this: WorldMatrix compares stamps only when there is a parent below
    // the hidden root.
    child->poseStale = true;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The parent pointer keeps its old value until Adopt replaces it.
    return Take(parent->children, this);
}

Component& SceneObject::Attach(const TypeInfo& type) {
    std::unique_ptr<Object> made = type.CreateObject();
    // Checked while the unique pointer still owns the object, so a throw frees it and leaves the
    // component list unchanged.
    if (!dynamic_cast<Component*>(made.get())) {
        throw std::invalid_argument(fmt::format("{} is no component that can be added", type.name));
    }
    Component& component = *components.emplace_back(static_cast<Component*>(made.release()));
    component.object = this;
    return component;
}

std::unique_ptr<Component> SceneObject::Release(Component& component) {
    return Take(components, &component);
}

void SceneObject::RefreshActivity(std::vector<Ref<Component>>& affected) {
    const bool now = active && !dying && parent->activeInHierarchy;
    // An unchanged object ends the descent, since its descendants depend on it only through this
    // flag. When a panel goes off, a child that was already off is left alone with its whole
    // subtree.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (const auto& child : children) child->RefreshActivity(affected);
}

void SceneObject::SyncActivity() {
    // The hooks wait until the flags of the whole subtree are set, so none sees it half switched.
    std::vector<Ref<Component>> affected;
    RefreshActivity(affected);
    World::Sync(affected);
}

void SceneObject::Notify(void (Component::*hook)()) {
    // An index survives a hook that adds a component and makes the list reallocate. The guard logs
    // a failing hook, and the others still get their call.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.created && !component.removing) Log::Guard([&] { (component.*hook)(); });
    }
}
