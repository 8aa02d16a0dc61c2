#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/TypeName.h"

/// Thrown by the use of a `Ref` that reads as none.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    [[noreturn]] static void Throw(std::string_view typeName, bool destroyed);
};

/// The way to keep an object: it reads as none once its target is destroyed, and using none throws.
/// `T` may be only forward-declared where the reference is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Object*>(target)->lifetime : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.target, other.lifetime) {}
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), lifetime(std::exchange(other.lifetime, nullptr)) {}
    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get(), other.lifetime) {}
    ~Ref() { Object::Release(lifetime); }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifetime, other.lifetime);
        return *this;
    }

    /// The target, or null.
    T* Get() const { return lifetime && lifetime->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* alive = Get();
        if (!alive) MissingObject::Throw(TypeName<T>(), WasDestroyed());
        return alive;
    }

    /// Tells a reference whose target is gone from one that never had any.
    bool WasDestroyed() const { return lifetime && !lifetime->alive; }

    /// The target as another type, or none when it is no such thing.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class Other>
    friend class Ref;

    Ref(T* target, Object::Lifetime* lifetime) : target(target), lifetime(lifetime) {
        if (lifetime) ++lifetime->holders;
    }

    T* target = nullptr;
    Object::Lifetime* lifetime = nullptr;
};
