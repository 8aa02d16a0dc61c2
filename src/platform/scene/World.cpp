/*
 * Holds the root objects and takes components through start, regular calls and destruction.
 * QueueStart fills a list that StartPending empties into three run lists, and Run calls and thins
 * out one of these. DestroyNow disables, notifies, finishes and detaches objects, Bury keeps their
 * memory, and EndFrame frees it after the queued destructions. Hooks may destroy or create objects
 * at nearly every step, so references are tested again before use. The lists are shared without
 * locks, so calls must come from one thread.
 */
#include "platform/scene/World.h"

namespace {

/// Ends a chain of objects whose destruction spawns more of their kind.
constexpr int mostEmptyingPasses = 8;

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> stepping;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
std::vector<Ref<Object>> doomed;
std::vector<std::unique_ptr<Object>> graveyard;

}  // namespace

Ref<SceneObject> World::Find(std::string_view path) {
    // "a/b/c" splits into "a" and "b/c". Without a slash, the whole path is the first name and the
    // rest is empty.
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    SceneObject* first =
        Search([&](SceneObject& object) { return object.Name() == path.substr(0, slash) && object.Find(rest); });
    return first ? first->Find(rest) : nullptr;
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) {
    return Search([tag](SceneObject& object) { return object.Tag() == tag; });
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> all;
    Search([&](SceneObject& object) {
        if (object.Tag() == tag) all.emplace_back(object);
        // Never reports a match, so the search goes on through both roots.
        return false;
    });
    return all;
}

SceneObject& World::SceneRoot() {
    // Never deleted, so the root stays valid while other statics are destroyed at exit.
    static SceneObject* const root = MakeRoot(true);
    return *root;
}

SceneObject& World::PersistentRoot() {
    static SceneObject* const root = MakeRoot(true);
    return *root;
}

SceneObject& World::TemplateRoot() {
    static SceneObject* const root = MakeRoot(false);
    return *root;
}

SceneObject* World::MakeRoot(bool active) {
    auto* root = new SceneObject;
    root->activeInHierarchy = active;
    return root;
}

SceneObject* World::Search(const std::function<bool(SceneObject&)>& found) {
    const auto matches = [&](SceneObject& object) {
        // The roots have no parent, which keeps them out of the results.
        return object.parent && object.activeInHierarchy && found(object);
    };
    SceneObject* inScene = SceneRoot().Search(Inactive::skip, matches);
    return inScene ? inScene : PersistentRoot().Search(Inactive::skip, matches);
}

void World::Sync(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component) component->Sync();
    }
}

void World::QueueStart(Component& component) {
    unstarted.emplace_back(component);
}

void World::StartPending() {
    // Goes by index and reads the size each time, because OnStart may queue more components; these
    // start in the same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->running || component->started) continue;
        // Set before the hook runs, so a second entry for the same component is skipped.
        component->started = true;
        // Joins all three lists whatever it wants; Run drops it from a list after its turn there
        // if the matching flag is off.
        for (auto* list : {&stepping, &updating, &lateUpdating}) list->emplace_back(component);
        Log::Guard([component] { component->OnStart(); });
    }
    unstarted.clear();
}

void World::RunPhysicsStep() {
    Run(stepping, &Component::OnPhysicsStep, &Component::wantsPhysicsStep);
}

void World::RunUpdate() {
    Run(updating, &Component::OnUpdate, &Component::wantsUpdate);
}

void World::RunLateUpdate() {
    Run(lateUpdating, &Component::OnLateUpdate, &Component::wantsLateUpdate);
}

// Starts pending components first, so OnStart comes before a component's first call. One that
// isn't running is skipped but keeps its place while its flag is set.
void World::Run(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* wanted) {
    StartPending();
    // Calls and drops in one pass, so that a crowd's components are read once a frame rather than twice.
    size_t kept = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        if (Component* component = list[index].Get(); component && component->running)
            Log::Guard([&] { (component->*hook)(); });
        // Its own call may have destroyed it, or told that it wants no more.
        const Component* after = list[index].Get();
        if (!after || !(after->*wanted)) continue;
        // Moves survivors forward in their order: if B of A, B, C is gone, C swaps into slot 1 and
        // the list shrinks to 2.
        if (kept != index) std::swap(list[kept], list[index]);
        ++kept;
    }
    list.resize(kept);
}

void World::Populate(SceneObject& holder) {
    std::vector<Ref<Component>> affected;
    for (auto& child : std::exchange(holder.children, {}))
        SceneRoot().Adopt(std::move(child)).RefreshActivity(affected);
    Sync(affected);
}

void World::Empty(SceneObject& root) {
    for (int pass = 0; pass < mostEmptyingPasses && root.ChildCount() > 0; ++pass) DestroyNow(root.Children());
}

void World::DestroyAtFrameEnd(Ref<Object> object) {
    doomed.push_back(std::move(object));
}

// Works in stages over the whole group. Everything is marked and disabled, then told of its
// destruction while still attached, and then finished and detached. The `dying` mark makes a
// nested call for the same object do nothing.
void World::DestroyNow(std::vector<Ref<SceneObject>> objects) {
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object || object->dying; });
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& object : objects) {
        object->dying = true;
        object->RefreshActivity(affected);
    }
    Sync(affected);

    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(Inactive::include)) {
            if (component) component->NotifyDestroy();
        }
    }
    for (const Ref<SceneObject>& entry : objects) {
        SceneObject* object = entry.Get();
        if (!object) continue;
        object->Search(Inactive::include, [](SceneObject& part) {
            for (const auto& component : part.components) component->Finish();
            part.MarkDestroyed();
            return false;
        });
        Bury(object->Detach());
        // Still reads the detached object, which works because Bury holds its memory.
        object->parent->Notify(&Component::OnChildrenChanged);
    }
}

void World::Bury(std::unique_ptr<Object> object) {
    graveyard.push_back(std::move(object));
}

void World::EndFrame() {
    // Destruction hooks may add to the list, and the growing size lets this loop handle those too.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // A null object makes both casts null and is passed over.
        Object* object = doomed[i].Get();
        if (auto* whole = dynamic_cast<SceneObject*>(object)) whole->DestroyNow();
        if (auto* component = dynamic_cast<Component*>(object)) component->RemoveNow();
    }
    doomed.clear();
    StartPending();
    // Takes the list out before freeing it, so a destructor that buries something adds to a fresh
    // list, freed at a later frame's end.
    std::exchange(graveyard, {});
}
