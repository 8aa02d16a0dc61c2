/*
 * Loads assets one frame after they are asked for and shares each load by its path.
 * `AssetReference::Load` enters a handle in the `shared` map and starts a routine that fills the
 * common `Load` record and then calls those who wait. `Release` takes the record out of the map,
 * while handles held elsewhere keep it alive and can still read its result.
 */
#include "platform/assets/AssetReference.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/Routine.h"

struct AssetHandle::Load {
    std::string path;
    Ref<Object> result;
    Event<const AssetHandle&> onDone;
    bool done = false;
    bool released = false;
};

namespace {

std::map<std::string, AssetHandle> shared;

}  // namespace

bool AssetHandle::IsValid() const {
    return load && !load->released;
}

bool AssetHandle::IsDone() const {
    return !load || load->done;
}

Object* AssetHandle::Result() const {
    return load ? load->result.Get() : nullptr;
}

void AssetHandle::Then(Ref<Object> owner, std::function<void(const AssetHandle&)> callback) const {
    // The owner is tested when the load completes, not when the callback is registered.
    Then([owner, callback = std::move(callback)](const AssetHandle& handle) {
        if (owner) callback(handle);
    });
}

void AssetHandle::Then(std::function<void(const AssetHandle&)> callback) const {
    // The callback gets a copy, so it may overwrite or destroy the handle on which `Then` was
    // called.
    if (IsDone()) return callback(AssetHandle(*this));
    load->onDone.SubscribeForever(std::move(callback));
}

void AssetHandle::Release() const {
    if (!IsValid()) return;
    // Erasing the map's entry can destroy the very handle that this runs on. The local pointer
    // keeps the record, and the path used as the key, alive until the end.
    const std::shared_ptr<Load> released = load;
    released->released = true;
    shared.erase(released->path);
}

AssetHandle AssetReference::Load() const {
    AssetHandle& handle = shared[path];
    if (handle.load) return handle;
    handle.load = std::make_shared<AssetHandle::Load>(path);
    // The routine captures a copy of the handle, so the load completes even if its entry is
    // released in the meantime.
    Routines::Start(Routines::After(Wait::Frame(), [handle] {
        AssetHandle::Load& load = *handle.load;
        Log::Guard([&] { load.result = Assets::FindAny(load.path); });
        load.done = true;
        // A failure leaves the map before the callbacks run, so one that asks for the asset again
        // starts a new load.
        if (!load.result) handle.Release();
        // Moving the event out drops the callbacks after the call. One that holds this handle
        // would otherwise keep the record alive for good.
        std::exchange(load.onDone, {}).Raise(handle);
    }));
    return handle;
}

void AssetReference::Release() const {
    if (const auto found = shared.find(path); found != shared.end()) found->second.Release();
}

// Empty text gives an empty reference; any other path must exist when it is parsed, not just when
// it is loaded.
AssetReference TextForm<AssetReference>::Parse(std::string_view text) {
    if (!text.empty() && !Assets::Exists(text)) throw BadValue(text, "the path of an asset");
    return {std::string(text)};
}

std::string TextForm<AssetReference>::Print(const AssetReference& value) {
    return value.path;
}
