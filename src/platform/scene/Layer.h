#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/types/TextForm.h"

struct LayerMask;
struct XmlNode;

/// One of the layers that assets/layers.xml names. Cameras and casts choose objects by it, and it decides what
/// collides with what.
struct Layer {
    int index = 0;

    /// Throws when no layer has that name.
    static Layer Named(std::string_view name);
    static void Define(const XmlNode& layers);

    const std::string& Name() const;
    /// The layers whose colliders meet this one's.
    LayerMask CollidesWith() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers, written as their names between commas, or as "all".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask Without(LayerMask other) const { return {bits & ~other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

DECLARE_TEXT_FORM(Layer);
DECLARE_TEXT_FORM(LayerMask);
