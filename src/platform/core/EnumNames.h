#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Text.h"

// The names of an `enum class` whose values count up from 0, read from the compiler. A trailing underscore, as in
// `default_`, is no part of the name.

namespace detail {

template <auto value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(": )") + 1);
    if (name.ends_with('_')) name.remove_suffix(1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, size_t count = 0>
constexpr auto EnumeratorNames() {
    if constexpr (EnumeratorName<static_cast<Enum>(count)>().empty()) {
        return []<size_t... i>(std::index_sequence<i...>) {
            return std::array<std::string_view, count>{EnumeratorName<static_cast<Enum>(i)>()...};
        }(std::make_index_sequence<count>());
    } else {
        return EnumeratorNames<Enum, count + 1>();
    }
}

}  // namespace detail

template <class Enum>
inline constexpr auto enumNames = detail::EnumeratorNames<Enum>();

template <class Enum>
constexpr auto EnumValues() {
    std::array<Enum, enumNames<Enum>.size()> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}

/// The name of a value; empty for a number that names none.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < enumNames<Enum>.size() ? enumNames<Enum>[index] : std::string_view();
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name, bool ignoreCase = false) {
    for (const Enum value : EnumValues<Enum>()) {
        if (ignoreCase ? Text::EqualsIgnoringCase(EnumName(value), name) : EnumName(value) == name) return value;
    }
    return std::nullopt;
}
