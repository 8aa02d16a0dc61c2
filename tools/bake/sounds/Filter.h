/*
 * Splits a signal into low, band and high parts, one sample at a time. Tune sets the coefficients
 * and leaves the two states alone, so it can be called between samples without a jump; since Next
 * carries those states forward, each signal needs a Filter of its own.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sounds/Samples.h"

/// A two-pole filter that stays stable while its frequency slides.
class Filter {
public:
    static constexpr float flat = 0.707f;

    struct Bands {
        float low;
        float band;
        float high;
    };

    explicit Filter(float hertz = 1000, float resonance = flat) { Tune(hertz, resonance); }

    void Tune(float hertz, float resonance) {
        // The tangent grows without bound towards half the sample rate, so the frequency stops at
        // 0.45 of it.
        warp = std::tan(std::numbers::pi_v<float> * std::min(hertz / Samples::rate, 0.45f));
        damping = 1 / resonance;
    }

    Bands Next(float input) {
        // Solves for the new band value directly, with the feedback of this same sample included,
        // instead of using the previous output.
        const float band = (bandState + warp * (input - lowState)) / (1 + warp * (warp + damping));
        const float low = lowState + warp * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The three parts add up to the input. Scaling by `damping` keeps the band's peak at 1
        // whatever the resonance.
        return {low, damping * band, input - damping * band - low};
    }

private:
    float warp = 0;
    float damping = 0;
    float bandState = 0;
    float lowState = 0;
};
