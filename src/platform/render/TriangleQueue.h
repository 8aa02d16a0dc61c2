#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

/// A corner as the device takes it.
struct DeviceVertex {
    Vec4 position;
    Vec2 uv;
    /// Premultiplied; an alpha of 0 makes the colour add.
    glm::u8vec4 tint;
    /// The emission's colour, then the greyscale.
    glm::u8vec4 effect;
};

/// The batcher's back end: gathers triangles that share a texture and sends them to the device in one draw call.
class TriangleQueue {
public:
    TriangleQueue();

    void Add(Texture* texture, std::span<const DeviceVertex> corners, std::span<const std::uint16_t> triangles);
    void Flush();
    /// While set, pixels that are less than half opaque are left out altogether.
    void SetCutOut(bool cutOut);
    int DrawCalls() const { return drawCalls; }

private:
    unsigned plainProgram = 0;
    unsigned effectProgram = 0;
    unsigned cutOutProgram = 0;
    Texture white{Bitmap(1, 1, Color::White())};

    Texture* texture = nullptr;
    std::vector<DeviceVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool hasEffects = false;
    bool cutOut = false;
    int drawCalls = 0;
};
