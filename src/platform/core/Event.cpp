/*
 * Keeps an event's listeners and bound actions and calls them with an array of untyped argument
 * pointers, which `Event` builds and unpacks. Listeners are held by shared pointer, so a raise can
 * walk a copy of the list and still see the `removed` mark that `RemoveIf` sets. One whose owner
 * has died is skipped at once, but leaves the list at the next `Add` or a matching removal.
 */
#include "platform/core/Event.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/types/TypeInfo.h"

struct EventBase::Listener {
    Subscription id;
    Ref<Object> owner;
    // Tells a listener whose owner has died from one that never had an owner, as `owner` is null
    // in both.
    bool owned;
    Call call;
    bool removed = false;

    bool IsLive() const { return !removed && (!owned || owner); }
};

namespace {

void Run(const BoundAction& binding, void* const* eventArguments) {
    if (!binding.action->isStatic && !binding.target) return;
    std::vector<void*> written;
    for (const auto& argument : binding.arguments) written.push_back(argument.get());
    // The cast gives the address of the whole object, whichever base `target` points to.
    binding.action->invoke(dynamic_cast<void*>(binding.target.Get()),
                           written.empty() ? eventArguments : written.data());
}

}  // namespace

EventBase::EventBase(const EventBase& other) : bound(other.bound) {
    // New `Listener` objects, since a shared one would carry a removal in one event over to the
    // other. The ids stay the same.
    for (const auto& listener : other.listeners) listeners.push_back(std::make_shared<Listener>(*listener));
}

void EventBase::Unsubscribe(const Object* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.owned && listener.owner == owner; });
}

void EventBase::Unsubscribe(Subscription subscription) {
    RemoveIf([subscription](const Listener& listener) { return listener.id == subscription; });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::HasListeners() const {
    return !bound.empty() || std::ranges::any_of(listeners, &Listener::IsLive);
}

Subscription EventBase::Add(Ref<Object> owner, bool owned, Call call) {
    static uint64_t lastId = 0;
    RemoveIf([](const Listener& listener) { return !listener.IsLive(); });
    // Counts from 1, so `Subscription::none` matches no listener.
    const Subscription id{++lastId};
    listeners.push_back(std::make_shared<Listener>(id, std::move(owner), owned, std::move(call)));
    return id;
}

void EventBase::Dispatch(void* const* arguments, bool guarded) const {
    const auto run = [guarded](auto call) { guarded ? void(Log::Guard(call)) : call(); };
    // Copies, because any call below may change or destroy this event.
    const auto boundNow = bound;
    const auto listenersNow = listeners;
    for (const BoundAction& binding : boundNow) run([&] { Run(binding, arguments); });
    for (const auto& listener : listenersNow) {
        if (listener->IsLive()) run([&] { listener->call(arguments); });
    }
}

void EventBase::RemoveIf(const std::function<bool(const Listener&)>& condition) {
    // Assigns as well as tests: a raise under way holds the same `Listener` and checks the mark
    // before calling it.
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = condition(*listener); });
}
