/*
 * Pairs a linked list, which holds the entries in order, with a sorted index from each key to its
 * place in the list. Whatever adds or erases an entry must change both. List nodes stay put while
 * others come and go, which keeps the index's iterators and callers' references valid. The index
 * compares with `std::less<>`, so a lookup can take anything comparable with the key, such as a
 * string_view for a string.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

/// A map that keeps its entries in the order they were added. References to an entry last until it is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;
    using value_type = Entry;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) Add(entry.first, entry.second);
    }
    // A copied index would point into the other map's list, so the copy is built afresh through
    // `Add`.
    OrderedMap(const OrderedMap& other) {
        for (const Entry& entry : other) Add(entry.first, entry.second);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The argument is already a copy or a moved map, so a copy that throws leaves this one
    // untouched. Swapping lists keeps their iterators valid, so the swapped index still fits.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool Contains(const auto& key) const { return index.contains(key); }

    /// The value under `key`, or null.
    Value* Find(const auto& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    // The cast is only to share the lookup, which changes nothing.
    const Value* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// The value under `key`; throws when there is none.
    Value& At(const auto& key) {
        if (Value* value = Find(key)) return *value;
        if constexpr (fmt::is_formattable<Key>::value && !std::is_enum_v<Key>) {
            throw std::out_of_range(fmt::format("No entry has the key \"{}\"", key));
        }
        throw std::out_of_range("No entry has that key");
    }
    const Value& At(const auto& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    Value ValueOr(const auto& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        // Builds the value in place from no arguments, so `Value` needs a default constructor but
        // no copy or move.
        index.emplace(key, entries.emplace(end(), std::piecewise_construct, std::tie(key), std::tuple()));
        return entries.back().second;
    }

    /// Adds an entry unless the key has one; true when it was added.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) return false;
        index.emplace(key, entries.emplace(end(), key, std::move(value)));
        return true;
    }

    bool Erase(const auto& key) {
        // `key` may be the entry's own, as in `EraseIf`, so it is read only here, before anything
        // is freed.
        const auto found = index.find(key);
        if (found == index.end()) return false;
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    /// Erases the entries for which `condition(key, value)` holds.
    void EraseIf(auto condition) {
        for (auto entry = begin(); entry != end();) {
            // Steps on before the erasure, which would invalidate an iterator still at this entry.
            // `condition` must not erase entries itself.
            const Entry& current = *entry++;
            if (condition(current.first, current.second)) Erase(current.first);
        }
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::list<Entry> entries;
    std::map<Key, typename std::list<Entry>::iterator, std::less<>> index;
};
