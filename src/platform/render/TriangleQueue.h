#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

/// The batcher's back end: gathers triangles and sends them to the device, a draw call for each run of one texture.
/// A shape joins an earlier run of its texture when nothing drawn between them overlaps it, so that interleaved art
/// and text cost a call for each texture rather than for each change. A software renderer pays for every instruction
/// at every pixel, so each call gets the plainest shader and filter that will do, and goes without what later shapes
/// hide.
class TriangleQueue {
public:
    TriangleQueue();

    void Add(Texture* texture, std::span<const DeviceVertex> corners, std::span<const std::uint16_t> triangles);
    /// Says that the shape added last is a quad of one tint, opaque within a quad of the target.
    void MarkSolid(const std::array<Vec2, 4>& corners) { shapes.back().solid = corners; }
    void Flush();
    void SetTargetSize(Vec2 pixels) { targetSize = pixels; }
    /// While set, pixels that are less than half opaque are left out altogether.
    void SetCutOut(bool cutOut);
    int DrawCalls() const { return drawCalls; }

private:
    /// What one call of `Add` gave.
    struct Shape {
        Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Rect box;
        bool hasEffects = false;
        bool needsMipmaps = false;
        std::optional<std::array<Vec2, 4>> solid;
        bool hidden = false;
    };

    /// Whether the texture is drawn so small between two corners that it would sparkle without mipmaps.
    bool IsShrunk(const Texture& texture, const DeviceVertex& from, const DeviceVertex& to) const;
    void DropHiddenShapes();
    /// Orders the shapes into runs of one texture, keeping every two that overlap in the order they came.
    void GatherRuns();
    void DrawRun(std::span<const Shape> run);

    unsigned plainProgram = 0;
    unsigned effectProgram = 0;
    unsigned cutOutProgram = 0;
    unsigned sharpSampler = 0;
    Texture white{Bitmap(1, 1, Color::White())};

    std::vector<DeviceVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Shape> shapes;
    Vec2 targetSize;
    bool cutOut = false;
    int drawCalls = 0;
};
