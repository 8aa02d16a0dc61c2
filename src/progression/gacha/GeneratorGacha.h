#pragma once

#include <optional>

#include "platform/core/Random.h"
#include "platform/core/types/Type.h"

/// The saved place in one banner's stream of draws. The save keeps only the seed and how far the stream has gone, so
/// the n-th draw of a banner is the same value on every launch.
struct GeneratorGacha {
    static void Describe(Type<GeneratorGacha>& type);

    GeneratorGacha() = default;
    explicit GeneratorGacha(int _seed) : seed(_seed) {}

    /// The next value of the stream, in [0, 1); it counts towards the pity. After a launch the first call replays the
    /// stream up to where it stood.
    double Next();

    int seed = 0;
    /// Values drawn so far.
    unsigned count = 0;
    /// Draws since the last guaranteed result.
    unsigned guaranteeCount = 0;

private:
    std::optional<Random> random;
    /// Values that `random` has given.
    unsigned countIndex = 0;
};
