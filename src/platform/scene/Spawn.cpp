/*
 * Copies an object tree in two passes. CopyTree builds the objects with unfilled components and
 * notes the counterpart of each original; Copy then fills the fields, when every counterpart is
 * known. Hooks that depend on activity come last, once the copy is complete and placed.
 */
#include "platform/scene/Spawn.h"

#include "platform/core/types/Values.h"
#include "platform/scene/World.h"

namespace {

constexpr std::string_view cloneSuffix = "(Clone)";

}  // namespace

struct Spawner::Job {
    ObjectMap counterparts;
    // The fields of each original component with the twin that is to receive them.
    std::vector<std::pair<ValueView, Component*>> unfilled;
    /// The top of the copy, which is skipped when an object is copied into itself.
    const SceneObject* copy = nullptr;
};

Ref<Object> Spawner::Copy(Object& original, Ref<SceneObject> parent, std::optional<Vec3> position,
                          std::optional<Quat> rotation) {
    auto* component = dynamic_cast<Component*>(&original);
    const SceneObject& source = component ? component->Self() : dynamic_cast<SceneObject&>(original);
    SceneObject& holder = parent ? *parent : World::SceneRoot();

    Job job;
    SceneObject& copy = CopyTree(source, holder, job);
    // Not done during the walk, because a field may refer to an object that is copied later.
    for (const auto& [from, to] : job.unfilled) {
        // The cast to void gives the start of the complete object, whatever its class.
        CopyValue(*from.type, from.address, dynamic_cast<void*>(to), job.counterparts);
    }
    // Only the top is renamed, and a copy of "Crate(Clone)" becomes "Crate(Clone)(Clone)".
    copy.name += cloneSuffix;
    for (const auto& own : copy.components) own->OnAttached(Keep::localPose);
    if (position) copy.SetPosition(*position);
    if (rotation) copy.SetRotation(*rotation);

    // Looked up as a Ref before the hooks run, since they may destroy the copy.
    const Ref<Object> counterpart = job.counterparts.at(&original);
    holder.Notify(&Component::OnChildrenChanged);
    // A new object starts as inactive in the hierarchy, so this finds the change and wakes the
    // components if the copy is active under an active holder.
    copy.SyncActivity();
    return counterpart;
}

SceneObject& Spawner::CopyTree(const SceneObject& original, SceneObject& parent, Job& job) {
    SceneObject& copy = parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject));
    if (!job.copy) job.copy = &copy;
    job.counterparts[&original] = &copy;
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.active = original.active;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    for (const auto& component : original.components) {
        const ValueView fields = ValueView::Of(*component);
        Component& twin = copy.Attach(fields.type->As<TypeInfo>());
        job.counterparts[component.get()] = &twin;
        job.unfilled.emplace_back(fields, &twin);
    }
    for (const auto& child : original.children) {
        // When an object is spawned below itself, the copy is already among the children walked
        // here; without this test it would be copied into itself without end.
        if (child.get() != job.copy) CopyTree(*child, copy, job);
    }
    return copy;
}

std::string TemplateName(std::string_view name) {
    while (name.ends_with(cloneSuffix)) name.remove_suffix(cloneSuffix.size());
    return std::string(name);
}
