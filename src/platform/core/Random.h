#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/core/Math.h"

/// A generator that gives the same draws from the same seed on every machine. Copy it to save its place.
class Random {
public:
    explicit Random(int64_t seed = 0) { Seed(seed); }

    /// The platform's generator, for the main thread.
    static Random& Shared();
    /// A generator seeded from the device's clock.
    static Random FromClock();

    void Seed(int64_t seed);
    uint64_t State() const { return state; }
    void SetState(uint64_t saved) { state = saved; }

    uint64_t NextBits();
    /// A non-negative int.
    int Next();
    /// In [0, 1).
    double NextDouble();
    /// In [0, 1).
    float Value();
    /// From `from` up to, or down to, but never `to`; `from` when they are equal.
    int Range(int from, int to);
    /// Between the two, in either order.
    float Range(float from, float to);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element; throws when there is none.
    template <class List>
    decltype(auto) Pick(List&& list) {
        if (std::empty(list)) throw std::out_of_range("There is nothing to pick from");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
            std::swap(list[left - 1], list[Range(0, left)]);
        }
    }

private:
    uint64_t state = 0;
};
