#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

struct ActionInfo;

/// An action that a template or a data asset attaches to an event.
struct BoundAction {
    const ActionInfo* action = nullptr;
    Ref<Object> target;
    /// The written arguments. Without any, the action is handed the event's own.
    std::vector<std::shared_ptr<void>> arguments;
};

/// Names one listener of an event, so that it can be removed alone.
enum class Subscription : uint64_t { none };

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase(EventBase&&) noexcept = default;
    EventBase& operator=(const EventBase& other) { return *this = EventBase(other); }
    EventBase& operator=(EventBase&&) noexcept = default;

    /// Removes every listener of one owner.
    void Unsubscribe(const Object* owner);
    void Unsubscribe(Subscription subscription);
    /// Removes the listeners that code added. Bound actions stay.
    void Clear();
    void ClearBound() { bound.clear(); }
    /// Leaves it with no listener at all, bound or added.
    void ClearAll() {
        Clear();
        ClearBound();
    }
    bool HasListeners() const;

    std::vector<BoundAction>& Bound() { return bound; }
    const std::vector<BoundAction>& Bound() const { return bound; }

protected:
    using Call = std::function<void(void* const* arguments)>;

    Subscription Add(Ref<Object> owner, bool owned, Call call);
    void Dispatch(void* const* arguments, bool guarded) const;

private:
    struct Listener;

    void RemoveIf(const std::function<bool(const Listener&)>& condition);

    std::vector<BoundAction> bound;
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Calls its bound actions and then its listeners, in the order they were added. It may be changed or destroyed while
/// it is raised: a listener added meanwhile waits for the next raise, one removed is not called any more.
/// A listener takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// Listens for as long as `owner` lives.
    template <class Callback>
        requires(!std::is_member_function_pointer_v<Callback>)
    Subscription Subscribe(Ref<Object> owner, Callback callback) {
        return Add(std::move(owner), true, Wrap(std::move(callback)));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Owner* owner, Method method) {
        return Subscribe(owner, std::bind_front(method, owner));
    }

    /// Listens for as long as the event lives: for static functions and for what outlives the event.
    template <class Callback>
    Subscription SubscribeForever(Callback callback) {
        return Add(nullptr, false, Wrap(std::move(callback)));
    }

    /// Makes `callback` the only listener that code has added.
    template <class Owner, class Callback>
    void Replace(Owner&& owner, Callback callback) {
        Clear();
        Subscribe(std::forward<Owner>(owner), std::move(callback));
    }

    /// An exception ends only the listener that threw it, and is logged.
    void Raise(Args... args) const { Send(true, args...); }
    /// An exception ends the raise and reaches the caller.
    void RaiseUnguarded(Args... args) const { Send(false, args...); }

private:
    void Send(bool guarded, Args&... args) const {
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        Dispatch(arguments, guarded);
    }

    template <class Callback>
    static Call Wrap(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] void* const* arguments) mutable {
            if constexpr (std::is_invocable_v<Callback&, Args&...>) {
                [&]<size_t... i>(std::index_sequence<i...>) {
                    callback(*static_cast<std::remove_reference_t<Args>*>(arguments[i])...);
                }(std::index_sequence_for<Args...>());
            } else {
                callback();
            }
        };
    }
};
