#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/core/types/ValueType.h"

/// A value of any described type.
struct ValueView {
    const ValueType* type = nullptr;
    void* address = nullptr;

    /// An object's own fields, as its most derived type lists them.
    static ValueView Of(Object& object);

    /// Follows a path such as "effects[0].data.value"; throws when it leads nowhere.
    ValueView At(std::string_view path) const;

    /// The value, when it is a `T`; else null.
    template <class T>
    T* As() const {
        return type->Is<T>() ? static_cast<T*>(address) : nullptr;
    }
};

/// From each object of an original to its counterpart in the copy.
using ObjectMap = std::unordered_map<const Object*, Object*>;

/// Copies the listed fields deeply. References into `counterparts` are led to the copy; the others are kept. An event
/// keeps its bound actions and loses the listeners that code added.
void CopyValue(const ValueType& type, const void* from, void* to, const ObjectMap& counterparts = {});
