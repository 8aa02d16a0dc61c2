#pragma once

#include <string_view>

/// The name of a type as the source spells it.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_prefix(signature.find("T = ") + 4);
    signature.remove_suffix(1);
    constexpr std::string_view local = "(anonymous namespace)::";
    return signature.starts_with(local) ? signature.substr(local.size()) : signature;
}
