#pragma once

#include "platform/core/Color.h"

/// How a picture is coloured as it is drawn. Changing it costs no draw call.
struct Paint {
    Color tint = Color::White();
    /// Light added wherever the picture is opaque: white turns it into a white silhouette.
    Color emission = Color::Black();
    /// From 0 for the picture's own colours to 1 for greys, before the tint.
    float greyscale = 0;
    /// Brightens what lies behind instead of covering it.
    bool additive = false;
};

/// Two emissions as one.
inline Color Brighter(Color one, Color other) {
    return Color::FromVector(Vec4(glm::max(Vec3(one.ToVector()) * one.a, Vec3(other.ToVector()) * other.a), 1));
}
