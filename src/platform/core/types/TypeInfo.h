#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/types/ValueType.h"

/// One entry of a type's field list.
struct FieldInfo {
    std::string_view name;
    ValueTypeGetter type = nullptr;
    /// From the address of a record to the address of this field.
    std::function<void*(void*)> locate;
    bool asText = false;
    bool emptyAsNull = false;
    bool alias = false;

    /// Numbers and flags in this field are stored as JSON strings.
    FieldInfo& AsText() {
        asText = true;
        return *this;
    }
    /// An empty text or map in this field is stored as JSON null.
    FieldInfo& EmptyAsNull() {
        emptyAsNull = true;
        return *this;
    }
    /// A further name for what another field holds: it is read, but neither written nor copied.
    FieldInfo& Alias() {
        alias = true;
        return *this;
    }

    void* In(const void* record) const { return locate(const_cast<void*>(record)); }
};

/// An operation that a template may bind to an event.
struct ActionInfo {
    struct Parameter {
        const std::type_info* cppType;
        /// Null for a type that no template can write; only an event can hand it over.
        ValueTypeGetter type;
    };

    std::string_view name;
    bool isStatic = false;
    std::vector<Parameter> parameters;
    std::function<void(void* self, void* const* arguments)> invoke;
};

/// The fields and actions of a record, component or data asset, those of its bases first.
class TypeInfo : public ValueType {
public:
    explicit TypeInfo(std::string_view name) : ValueType(ValueKind::record, name) {}

    /// The type that `REGISTER_TYPE` gave this name, or null.
    static const TypeInfo* Find(std::string_view name);
    /// The most derived type of an object made by `AddComponent`, a template or `MakeAsset`.
    static const TypeInfo& Of(const Object& object);
    static bool Register(std::string_view name, const TypeInfo& (*get)());

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Whether this is the named type or derives from it.
    bool IsA(std::string_view typeName) const;
    /// Null for a plain record or an abstract type.
    virtual std::unique_ptr<Object> CreateObject() const = 0;

    const TypeInfo* base = nullptr;
    std::deque<FieldInfo> fields;
    std::deque<ActionInfo> actions;
    /// The components that come with this one when its object lacks them.
    std::vector<const TypeInfo& (*)()> required;

protected:
    /// Takes over the lists of a base; `upcast` leads from this type's address to the base's.
    void Inherit(const TypeInfo& baseType, void* (*upcast)(void*));
    /// Makes this the answer of `Of` for objects of its C++ type.
    void Publish() const;

    template <class T>
    friend class Type;
};
