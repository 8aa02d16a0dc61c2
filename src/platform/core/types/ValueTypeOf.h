/*
 * Builds the run-time description of a C++ field type from its static type. ValueTypeOf picks a
 * describer class by overload resolution on a T*, or passes a record on to TypeOf. The describers
 * hold none of the values they describe: a call gets an address, casts it back to T and works
 * there, so a caller must pair an address with the describer of its exact type. Lists, maps and
 * optionals ask for their element's type only when called, which lets a record contain a list of
 * itself.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/types/TextForm.h"
#include "platform/core/types/TypeInfo.h"

// Declared ahead because the describers call it for their elements, while its own body needs the
// describers.
template <class T>
const ValueType& ValueTypeOf();
template <class T>
const TypeInfo& TypeOf();

namespace detail {

/// What every kind of type implements alike.
template <class Kind, class T>
struct Typed : Kind {
    // The base keeps only a view of this name, so the text must live as long as the describer.
    Typed() : Kind(TypeName<T>()) {}

    // Drops const because the interface takes const addresses yet hands out writable ones, as At
    // and Get do.
    static T& Cast(const void* value) { return *static_cast<T*>(const_cast<void*>(value)); }
    const std::type_info& CppType() const override { return typeid(T); }

    std::shared_ptr<void> Create() const override {
        if constexpr (isPlain) return std::shared_ptr<void>(new T(), [](void* value) { delete &Cast(value); });
        return nullptr;
    }
    void Reset([[maybe_unused]] void* value) const override {
        if constexpr (isPlain) Cast(value) = T();
    }

    // Decides whether Create and Reset do anything: without a default constructor and move
    // assignment, Create gives null and Reset leaves the value as it was.
    static constexpr bool isPlain = std::is_default_constructible_v<T> && std::is_move_assignable_v<T>;
};

template <class T>
struct ScalarOf final : Typed<ScalarType, T> {
    void Parse(void* value, std::string_view text) const override { this->Cast(value) = TextForm<T>::Parse(text); }
    std::string Print(const void* value) const override { return TextForm<T>::Print(this->Cast(value)); }
    void Assign(void* value, const void* from) const override { this->Cast(value) = this->Cast(from); }
    std::span<const std::string_view> Enumerators() const override {
        if constexpr (std::is_enum_v<T>) return enumNames<T>;
        return {};
    }
};

template <class List>
struct ListOf final : Typed<ListType, List> {
    const ValueType& Element() const override { return ValueTypeOf<typename List::value_type>(); }
    size_t Size(const void* list) const override { return this->Cast(list).size(); }
    void* At(const void* list, size_t index) const override { return &this->Cast(list).at(index); }
    // Resetting first discards the old elements, which resize alone would keep. A std::array has
    // no resize, so its length stands: asked for 2, an array of 3 still has 3 defaults; asked for
    // 5, it throws "5 entries where 3 fit", by then already reset.
    void Refill(void* list, size_t size) const override {
        this->Reset(list);
        if constexpr (requires(List& vector) { vector.resize(size); }) this->Cast(list).resize(size);
        if (size > Size(list)) throw std::length_error(fmt::format("{} entries where {} fit", size, Size(list)));
    }
};

template <class Key, class Value>
struct MapOf final : Typed<MapType, OrderedMap<Key, Value>> {
    const ValueType& Element() const override { return ValueTypeOf<Value>(); }
    void ForEach(const void* map, const std::function<void(const std::string&, void*)>& visit) const override {
        for (auto& [key, value] : this->Cast(map)) visit(TextForm<Key>::Print(key), &value);
    }
    void* Insert(void* map, std::string_view key) const override { return &this->Cast(map)[TextForm<Key>::Parse(key)]; }
};

template <class Holder, class Value>
struct OptionalOf final : Typed<OptionalType, Holder> {
    const ValueType& Element() const override { return ValueTypeOf<Value>(); }
    void* Get(const void* holder) const override { return this->Cast(holder) ? &*this->Cast(holder) : nullptr; }
    // Replaces what was held. A shared pointer gets a new object instead of having the old one
    // overwritten, so other holders of the old one see no change.
    void* Emplace(void* holder) const override {
        if constexpr (std::is_same_v<Holder, std::optional<Value>>) {
            return &this->Cast(holder).emplace();
        } else {
            return (this->Cast(holder) = std::make_shared<Value>()).get();
        }
    }
};

template <class Target>
struct ReferenceOf final : Typed<ReferenceType, Ref<Target>> {
    std::string_view TargetName() const override { return TypeName<Target>(); }
    bool Accepts(Object& target) const override { return dynamic_cast<Target*>(&target) != nullptr; }
    Object* Get(const void* reference) const override { return this->Cast(reference).Get(); }
    // A target of another class is stored as null without an error, so a caller that must report
    // the mismatch has to ask Accepts first.
    void Set(void* reference, Object* target) const override { this->Cast(reference) = dynamic_cast<Target*>(target); }
};

template <class... Args>
struct EventOf final : Typed<EventType, Event<Args...>> {
    EventBase& Get(const void* event) const override { return this->Cast(event); }
    std::span<const std::type_info* const> Parameters() const override { return parameters; }

    // typeid ignores references and top-level const, so a parameter `const std::string&` is listed
    // as std::string.
    const std::array<const std::type_info*, sizeof...(Args)> parameters{&typeid(Args)...};
};

// Only their return types matter: each names the class that describes its argument.
template <HasTextForm T>
ScalarOf<T> Describer(T*);
template <class T>
ListOf<std::vector<T>> Describer(std::vector<T>*);
template <class T, size_t size>
ListOf<std::array<T, size>> Describer(std::array<T, size>*);
template <class Key, class Value>
MapOf<Key, Value> Describer(OrderedMap<Key, Value>*);
template <class T>
OptionalOf<std::optional<T>, T> Describer(std::optional<T>*);
template <class T>
OptionalOf<std::shared_ptr<T>, T> Describer(std::shared_ptr<T>*);
template <class T>
ReferenceOf<T> Describer(Ref<T>*);
template <class... Args>
EventOf<Args...> Describer(Event<Args...>*);

// The qualified call finds only overloads declared above it, so a new Describer belongs before
// this concept.
template <class T>
concept HasDescriber = requires(T* value) { detail::Describer(value); };

}  // namespace detail

/// A type that can be a field.
template <class T>
concept Describable = detail::HasDescriber<T> || requires { &T::Describe; };

template <class T>
const ValueType& ValueTypeOf() {
    static_assert(Describable<T>, "A field's type needs a TextForm or a Describe function");
    if constexpr (detail::HasDescriber<T>) {
        // One instance for each T, made on first use and kept to the program's end, so its address
        // may be stored.
        static const decltype(detail::Describer(static_cast<T*>(nullptr))) type;
        return type;
    } else {
        return TypeOf<T>();
    }
}
