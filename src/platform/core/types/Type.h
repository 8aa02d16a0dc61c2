#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/types/ValueTypeOf.h"

class Component;
class DataAsset;

/// The one list of a type's fields and actions, which the type fills in its `static void Describe(Type<T>& type)`.
/// It loads the type from templates, copies it, maps sheet rows onto it and reads and writes it as JSON.
template <class T>
class Type final : public detail::Typed<TypeInfo, T> {
public:
    /// Takes over the list of a base class. `Component` and `DataAsset` need not be named.
    template <class BaseClass>
    void Base() {
        this->Inherit(TypeOf<BaseClass>(),
                      [](void* self) -> void* { return static_cast<BaseClass*>(&Type::Cast(self)); });
    }

    /// `place` is a pointer to a member, or a function from the record to a reference into it.
    template <class Place>
    FieldInfo& Field(std::string_view fieldName, Place place) {
        using Value = std::remove_reference_t<std::invoke_result_t<Place, T&>>;
        const auto locate = [place](void* self) -> void* { return &std::invoke(place, Type::Cast(self)); };
        return this->fields.emplace_back(FieldInfo{fieldName, &ValueTypeOf<Value>, locate});
    }

    template <class Owner, class Result, class... Args>
    void Action(std::string_view actionName, Result (Owner::*method)(Args...)) {
        AddAction<Args...>(actionName, false,
                           [method](void* self, auto&... args) { (Type::Cast(self).*method)(args...); });
    }

    template <class Owner, class Result, class... Args>
    void Action(std::string_view actionName, Result (Owner::*method)(Args...) const) {
        AddAction<Args...>(actionName, false,
                           [method](void* self, auto&... args) { (Type::Cast(self).*method)(args...); });
    }

    /// A static action needs no target, so any template can bind it.
    template <class Result, class... Args>
    void Action(std::string_view actionName, Result (*function)(Args...)) {
        AddAction<Args...>(actionName, true, [function](void*, auto&... args) { function(args...); });
    }

    /// An object that gets this component gets an `Other` first, unless it has one.
    template <class Other>
    void Requires() {
        this->required.push_back(&TypeOf<Other>);
    }

    std::unique_ptr<Object> CreateObject() const override {
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) return std::make_unique<T>();
        return nullptr;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    Type() {
        Fill(&T::Describe);
        InheritByDefault<Component>();
        InheritByDefault<DataAsset>();
        if constexpr (std::is_base_of_v<Object, T>) this->Publish();
    }

    /// A class without a `Describe` of its own has the list of the base whose `Describe` it inherits.
    template <class Described>
    void Fill(void (*describe)(Type<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Base<Described>();
        }
    }

    template <class Root>
    void InheritByDefault() {
        if constexpr (std::is_base_of_v<Root, T> && !std::is_same_v<Root, T>) {
            if (!this->base) Base<Root>();
        }
    }

    template <class Arg>
    static ActionInfo::Parameter ParameterOf() {
        using Value = std::conditional_t<std::is_same_v<Arg, std::string_view>, std::string, Arg>;
        if constexpr (Describable<Value>) return {&typeid(Value), &ValueTypeOf<Value>};
        return {&typeid(Value), nullptr};
    }

    template <class Arg>
    static auto& ArgumentAt(void* address) {
        return *static_cast<std::conditional_t<std::is_same_v<Arg, std::string_view>, std::string, Arg>*>(address);
    }

    template <class... Args>
    void AddAction(std::string_view actionName, bool isStatic, auto call) {
        const auto invoke = [call](void* self, [[maybe_unused]] void* const* arguments) {
            [&]<size_t... i>(std::index_sequence<i...>) {
                call(self, ArgumentAt<std::remove_cvref_t<Args>>(arguments[i])...);
            }(std::index_sequence_for<Args...>());
        };
        this->actions.push_back({actionName, isStatic, {ParameterOf<std::remove_cvref_t<Args>>()...}, invoke});
    }
};

template <class T>
const TypeInfo& TypeOf() {
    static const Type<T> type;
    return type;
}

/// Lets templates name a component or a data asset. Stands in the class's source file.
#define REGISTER_TYPE(T) [[maybe_unused]] static const bool registered##T = TypeInfo::Register(#T, &TypeOf<T>)
