#pragma once

#include <algorithm>
#include <set>
#include <vector>

/// Lets a list stand in for a set whose order matters.
namespace Lists {

bool Contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends a value unless it is there; true when it was appended.
template <class T>
bool AddUnique(std::vector<T>& list, const auto& value) {
    if (Contains(list, value)) return false;
    list.emplace_back(value);
    return true;
}

/// Each value once, at its first place.
template <class T>
std::vector<T> Distinct(const std::vector<T>& list) {
    std::vector<T> distinct;
    std::set<T> seen;
    for (const T& value : list) {
        if (seen.insert(value).second) distinct.push_back(value);
    }
    return distinct;
}

}  // namespace Lists
