#pragma once

#include "platform/core/types/Type.h"

/// The saved place in one banner's stream of draws.
struct GeneratorGacha {
    static void Describe(Type<GeneratorGacha>& type);

    int seed = 0;
    /// Values drawn so far.
    unsigned count = 0;
    /// Draws since the last guaranteed result.
    unsigned guaranteeCount = 0;
};
