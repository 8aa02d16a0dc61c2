#pragma once

#include <vector>

#include "platform/core/types/TextForm.h"

/// A colour over time, blended between its keys and level outside them. Written "time colour, time colour, ...".
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
};

DECLARE_TEXT_FORM(Gradient);
