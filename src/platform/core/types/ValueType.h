#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

class EventBase;
class Object;

enum class ValueKind { scalar, list, map, optional, record, reference, event };

/// What is known at run time about the C++ type of a field. Loading, copying, sheet rows and the save are all
/// written once against these classes, and reach a value through its address.
class ValueType {
public:
    ValueType(ValueKind kind, std::string_view name) : kind(kind), name(name) {}
    virtual ~ValueType() = default;

    /// A new default value; null for a type that cannot be made that way.
    virtual std::shared_ptr<void> Create() const = 0;
    /// Gives a value its type's default: 0, empty or none.
    virtual void Reset(void* value) const = 0;

    template <class T>
    bool Is() const {
        return CppType() == typeid(T);
    }

    /// This as the subclass that `kind` names.
    template <class Subclass>
    const Subclass& As() const {
        return static_cast<const Subclass&>(*this);
    }

    virtual const std::type_info& CppType() const = 0;

    const ValueKind kind;
    const std::string_view name;
};

/// Types name one another through functions, because a record may hold a list of itself.
using ValueTypeGetter = const ValueType& (*)();

/// A type with a `TextForm`.
class ScalarType : public ValueType {
public:
    explicit ScalarType(std::string_view name) : ValueType(ValueKind::scalar, name) {}

    /// Throws `BadValue`.
    virtual void Parse(void* value, std::string_view text) const = 0;
    virtual std::string Print(const void* value) const = 0;
    virtual void Assign(void* value, const void* from) const = 0;
    /// The names of an enumeration's values in the order of their numbers; empty for other types.
    virtual std::span<const std::string_view> Enumerators() const = 0;
};

/// A `std::vector` or a `std::array`.
class ListType : public ValueType {
public:
    explicit ListType(std::string_view name) : ValueType(ValueKind::list, name) {}

    virtual const ValueType& Element() const = 0;
    virtual size_t Size(const void* list) const = 0;
    virtual void* At(const void* list, size_t index) const = 0;
    /// Leaves `size` default elements. An array keeps its length, and throws when that is less.
    virtual void Refill(void* list, size_t size) const = 0;
};

/// An `OrderedMap` with scalar keys.
class MapType : public ValueType {
public:
    explicit MapType(std::string_view name) : ValueType(ValueKind::map, name) {}

    virtual const ValueType& Element() const = 0;
    virtual void ForEach(const void* map,
                         const std::function<void(const std::string& key, void* value)>& visit) const = 0;
    /// The value under a key, added when it is missing.
    virtual void* Insert(void* map, std::string_view key) const = 0;
};

/// A `std::optional` or a `std::shared_ptr`. A copy gets a value of its own.
class OptionalType : public ValueType {
public:
    explicit OptionalType(std::string_view name) : ValueType(ValueKind::optional, name) {}

    virtual const ValueType& Element() const = 0;
    /// The value held, or null.
    virtual void* Get(const void* holder) const = 0;
    /// Puts a new default value in and returns it.
    virtual void* Emplace(void* holder) const = 0;
};

/// A `Ref`.
class ReferenceType : public ValueType {
public:
    explicit ReferenceType(std::string_view name) : ValueType(ValueKind::reference, name) {}

    virtual std::string_view TargetName() const = 0;
    virtual bool Accepts(Object& target) const = 0;
    virtual Object* Get(const void* reference) const = 0;
    virtual void Set(void* reference, Object* target) const = 0;
};

/// An `Event`.
class EventType : public ValueType {
public:
    explicit EventType(std::string_view name) : ValueType(ValueKind::event, name) {}

    virtual EventBase& Get(const void* event) const = 0;
    virtual std::span<const std::type_info* const> Parameters() const = 0;
};
