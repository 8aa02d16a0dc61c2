#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The components of one object that implement a pointer interface.
template <class Interface>
class Handlers {
public:
    /// Those that are enabled and `accepted`, on the nearest object from `start` upwards that has any.
    static Handlers Above(Ref<SceneObject> start, const std::function<bool(Interface&)>& accepted = nullptr) {
        Handlers found;
        for (; start && !found; start = start->Parent()) {
            for (const auto& component : start->Components()) {
                auto* handler = dynamic_cast<Interface*>(component.get());
                if (!handler || !component->IsActiveAndEnabled() || (accepted && !accepted(*handler))) continue;
                found.components.emplace_back(component.get());
                found.owner = start;
            }
        }
        return found;
    }

    explicit operator bool() const { return !components.empty(); }
    const Ref<SceneObject>& Owner() const { return owner; }
    bool AreListening() const {
        return std::ranges::any_of(components, [](const auto& entry) { return entry && entry->IsActiveAndEnabled(); });
    }

    /// Reaches every one that still exists, enabled or not.
    template <class Hook, class Argument>
    void Send(Hook hook, const Argument& argument) const {
        for (const Ref<Component>& component : components) {
            if (component) Log::Guard([&] { (dynamic_cast<Interface&>(*component).*hook)(argument); });
        }
    }

private:
    Ref<SceneObject> owner;
    std::vector<Ref<Component>> components;
};
