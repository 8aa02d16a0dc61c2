/*
 * Keeps a component's hooks in step with its state. `SetEnabled` and `NotifyDestroy` change a flag
 * and then call `Sync`, which compares the flags with the object's activity and calls the hooks
 * that are due. Destruction takes `NotifyDestroy` first, then `Finish`, which ends the routines
 * and delays that the two lists of handles remember.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace {

void StopAll(std::vector<RoutineHandle>& handles) {
    for (const RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

void Remember(std::vector<RoutineHandle>& handles, RoutineHandle handle) {
    std::erase_if(handles, [](const RoutineHandle& kept) { return !kept.IsRunning(); });
    handles.push_back(std::move(handle));
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled);
    type.Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Sync();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (removing || !object->IsActiveInHierarchy()) return {};
    const auto task = Routines::Schedule(std::move(routine));
    // Listed before it first runs, so that a deactivation from within its opening stretch finds
    // and stops it.
    Remember(routines, RoutineHandle(task));
    Routines::Resume(*task);
    return RoutineHandle(task);
}

void Component::StopRoutines() {
    StopAll(routines);
}

RoutineHandle Component::Delay(float seconds, std::function<void()> action) {
    if (removing) return {};
    Remember(delays, Routines::Start(Routines::After(Wait::Seconds(seconds), std::move(action))));
    return delays.back();
}

void Component::CancelDelays() {
    StopAll(delays);
}

void Component::Remove() {
    World::DestroyAtFrameEnd(this);
}

void Component::RemoveNow() {
    if (removing) return;
    NotifyDestroy();
    Finish();
    World::Bury(object->Release(*this));
}

// Every hook may change the state again, so each step looks afresh.
void Component::Sync() {
    if (creating || IsDestroyed()) return;
    if (!created && !removing && object->IsActiveInHierarchy()) {
        // Both flags go up before the hook: a nested `Sync` then returns at the top, and what
        // `OnCreate` changed is acted on below.
        created = creating = true;
        Log::Guard([this] { OnCreate(); });
        creating = false;
    }
    if (!object->IsActiveInHierarchy()) StopRoutines();
    if (running == IsActiveAndEnabled()) return;
    running = !running;
    if (running && !started) World::QueueStart(*this);
    Log::Guard([this] { running ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroy() {
    if (removing) return;
    removing = true;
    // With `removing` set, `IsActiveAndEnabled` is false, so this calls `OnDisable` on a running
    // component before `OnDestroy`.
    Sync();
    if (created) Log::Guard([this] { OnDestroy(); });
}

void Component::Finish() {
    removing = true;
    running = false;
    StopRoutines();
    CancelDelays();
    MarkDestroyed();
}
