#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/core/Random.h"

/// The random source that game rules share, and rolls that take pity on a long run of misses.
class GlobalRandom {
public:
    /// Seeded from the device's clock when it is first used; while a stage runs, the stage's own stream.
    static Random& Generator();
    /// From here to `EndStage`, `Generator` draws from a stream of the stage's own, seeded with `seed`: a fight
    /// draws the same whatever menus and conversations drew before it, and leaves their stream as it was. Which
    /// stream it is, for its end: a stage begun again before the old one ends keeps the new stream.
    static int BeginStage(int64_t seed);
    static void EndStage(int stream);

    /// A roll in [0, 1), for a caller that succeeds at 1 - `target` or more. Every roll adds `target` to the key's
    /// account, and the one that brings it to `guaranteeTrigger` empties it and gives 1.
    static double GuaranteeRandom(const std::string& guaranteeKey, float target, float guaranteeTrigger);
    static void ResetGuaranteeRandom(std::initializer_list<std::string> keys);
    static std::string RandomString(int length);
};
