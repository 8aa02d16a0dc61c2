/*
 * Collects textured shapes in painting order and sends them to the device in fewer draw calls than
 * there are shapes where it can. `Add` appends corners and indices to two shared arrays; `Flush`
 * thins out what is covered, regroups the rest by texture, uploads both arrays once and draws each
 * stretch of one texture from them. Positions arrive in clip space and colours premultiplied. The
 * constructor binds the buffers and sets up attributes and blending, and later calls rely on that
 * state still being in place.
 */
#include "platform/render/TriangleQueue.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/render/CoverGrid.h"

namespace {

/// Texels to a pixel from which the shader's bias picks a smaller level.
constexpr float shrunkTexels = 2.4f;
/// Among fewer too little is hidden to be worth looking for.
constexpr std::size_t crowdedShapes = 64;
// A side gives up at most seven of these eight strips. It is a float so that one over the strips
// left is no integer division.
constexpr float trimmedStrips = 8;
/// How many runs back a shape may move to join one of its texture; each costs a look at the shapes in between.
constexpr std::size_t furthestJoin = 16;

// Goes to the driver as it stands, so its braces are single; the fragment shader passes through
// fmt and needs them doubled. A flat output takes one corner's value, so a triangle's corners must
// agree on the effect.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec4 cornerEffect;
out vec2 uv;
out vec4 tint;
flat out vec4 effect;
void main() {
    gl_Position = cornerPosition;
    uv = cornerUv;
    tint = cornerTint;
    effect = cornerEffect;
})";

// The bias keeps art that was baked at twice its size on the sharpest level until it is drawn well below that size.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
flat in vec4 effect;
out vec4 color;
void main() {{
    vec4 texel = texture(picture, uv, -0.75);
    {}
}})";

constexpr const char* plainBody = "color = texel * tint;";
// Greys the texel, tints it, then adds the emission in proportion to coverage. The sum is capped
// at alpha to stay valid as a premultiplied colour: red 0.3 at alpha 0.5, with full emission on a
// texel of alpha 0.5, would reach 0.8 and ends at 0.5. A colour already above its alpha, as
// additive tints give, keeps its value.
constexpr const char* effectBody = R"(
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effect.a);
    color = texel * tint;
    color.rgb = min(color.rgb + effect.rgb * texel.a, max(color.rgb, color.aaa));)";
constexpr const char* cutOutBody = "if (texel.a < 0.5) discard; color = texel;";

// A failed compile is not reported here: it makes the link fail, and `LinkProgram` throws.
// Deleting only marks the shader, which lives on while the program holds it.
void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram(const char* body) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fmt::format(fragmentShader, body).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char reason[1024] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("The graphics driver refused the game's shaders ({})", reason));
}

// Bytes are normalised, so 255 reaches the shader as 1. The pointer refers to the buffer bound at
// this moment, so that must be the vertex buffer.
void DescribeAttribute(GLuint location, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(DeviceVertex),
                          reinterpret_cast<const void*>(offset));
}

/// The whole target for a shape that reaches behind the camera.
Rect BoxAround(std::span<const DeviceVertex> corners) {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const DeviceVertex& corner : corners) {
        if (corner.position.w <= 0) return {Vec2(-1), Vec2(1)};
        const Vec2 point = Vec2(corner.position) / corner.position.w;
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

DeviceVertex Between(DeviceVertex from, const DeviceVertex& to, float share) {
    from.position = glm::mix(from.position, to.position, share);
    from.uv = glm::mix(from.uv, to.uv, share);
    return from;
}

/// Boxes that touch count as overlapping, and so do boxes a pixel apart, lest a filtered edge reach across.
bool Near(const Rect& one, const Rect& other, Vec2 pixel) {
    return one.min.x <= other.max.x + pixel.x && other.min.x <= one.max.x + pixel.x &&
           one.min.y <= other.max.y + pixel.y && other.min.y <= one.max.y + pixel.y;
}

Rect Around(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// Moves each side of a quad inwards for as long as the strip that it gives up is hidden.
void TrimHiddenSides(std::span<DeviceVertex> quad, const CoverGrid& grid) {
    for (int side = 0; side < 4; ++side) {
        DeviceVertex& first = quad[side];
        DeviceVertex& second = quad[(side + 1) % 4];
        // Each pass cuts an equal slice: an eighth of the whole, then a seventh of the seven
        // eighths left, and so on. Stopping at one strip keeps the quad from collapsing.
        for (float stripsLeft = trimmedStrips; stripsLeft > 1; --stripsLeft) {
            const std::array strip{first, second, Between(second, quad[(side + 2) % 4], 1 / stripsLeft),
                                   Between(first, quad[(side + 3) % 4], 1 / stripsLeft)};
            if (!grid.Hides(BoxAround(strip))) break;
            first = strip[3];
            second = strip[2];
        }
    }
}

}  // namespace

TriangleQueue::TriangleQueue()
    : plainProgram(LinkProgram(plainBody)),
      effectProgram(LinkProgram(effectBody)),
      cutOutProgram(LinkProgram(cutOutBody)) {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(DeviceVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, tint));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, effect));
    glGenSamplers(1, &sharpSampler);
    glSamplerParameteri(sharpSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sharpSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sharpSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Needs at least one corner and three indices, and `targetSize` must already be set, since the
// choice of mipmaps is made here from the corners of the first and third index. A null texture
// becomes the white texel, which never asks for mipmaps.
void TriangleQueue::Add(Texture* texture, std::span<const DeviceVertex> corners,
                        std::span<const std::uint16_t> triangles) {
    shapes.push_back({.texture = texture ? texture : &white,
                      .firstVertex = vertices.size(),
                      .firstIndex = indices.size(),
                      .indexCount = triangles.size(),
                      .box = BoxAround(corners),
                      .hasEffects = corners.front().effect != glm::u8vec4(0),
                      .needsMipmaps = texture && IsShrunk(*texture, corners[triangles[0]], corners[triangles[2]])});
    // Rebases the indices before the corners go in, while the array's size is still the shape's
    // first vertex: with 4 corners queued, 0, 1, 2 become 4, 5, 6.
    for (const std::uint16_t corner : triangles) indices.push_back(vertices.size() + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

bool TriangleQueue::IsShrunk(const Texture& texture, const DeviceVertex& from, const DeviceVertex& to) const {
    // Clip space spans 2 across the target, hence the half. On a target 800 wide, a step of 0.5 is
    // 200 pixels; 512 texels over it exceed 200 * 2.4 = 480, so mipmaps are needed.
    const Vec2 pixels = (Vec2(to.position) / to.position.w - Vec2(from.position) / from.position.w) * targetSize / 2.0f;
    return glm::length((to.uv - from.uv) * texture.Size()) > glm::length(pixels) * shrunkTexels;
}

void TriangleQueue::Flush() {
    if (shapes.empty()) return;
    // Dropping comes before gathering, because it takes the shapes' order for the painting order
    // and needs their indices to lie in that order too.
    if (shapes.size() >= crowdedShapes) DropHiddenShapes();
    GatherRuns();
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
    for (auto first = shapes.begin(); first != shapes.end();) {
        const auto end =
            std::find_if(first, shapes.end(), [&](const Shape& next) { return next.texture != first->texture; });
        DrawRun({std::exchange(first, end), end});
    }
    vertices.clear();
    indices.clear();
    shapes.clear();
}

void TriangleQueue::DropHiddenShapes() {
    CoverGrid grid;
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        shape->hidden = grid.Hides(shape->box);
        if (shape->hidden || !shape->solid) continue;
        // Trimming precedes covering; the other way round the quad would count as hidden behind
        // itself. The shape's box is not shrunk along with it, so later overlap tests err on the
        // careful side.
        TrimHiddenSides(std::span(vertices).subspan(shape->firstVertex, 4), grid);
        grid.Cover(*shape->solid);
    }
    std::erase_if(shapes, [](const Shape& shape) { return shape.hidden; });
    std::size_t kept = 0;
    for (Shape& shape : shapes) {
        // Closes the gaps in place. Shapes still lie in index order, so `kept` never passes `from`
        // and no index is overwritten before it is read. Corners of dropped shapes stay in the
        // array, unreferenced.
        const std::size_t from = std::exchange(shape.firstIndex, kept);
        for (std::size_t index = 0; index < shape.indexCount; ++index) indices[kept++] = indices[from + index];
    }
    indices.resize(kept);
}

void TriangleQueue::GatherRuns() {
    struct Run {
        Texture* texture;
        bool mipmaps;
        Rect box;
        std::vector<std::size_t> members;
    };
    const Vec2 pixel = 2.0f / glm::max(targetSize, Vec2(1));
    std::vector<Run> runs;
    const auto overlaps = [&](const Run& run, const Shape& shape) {
        return Near(run.box, shape.box, pixel) && std::ranges::any_of(run.members, [&](std::size_t member) {
                   return Near(shapes[member].box, shape.box, pixel);
               });
    };
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const Shape& shape = shapes[index];
        // The latest run takes a shape of its texture whatever the filter, since `Flush` would
        // merge the two neighbours into one call anyway.
        Run* joined = !runs.empty() && runs.back().texture == shape.texture ? &runs.back() : nullptr;
        // Earlier, only a run drawn with the same filter, so that no shape is sampled otherwise than it was.
        for (std::size_t back = 1; !joined && back <= std::min(runs.size(), furthestJoin); ++back) {
            Run& run = runs[runs.size() - back];
            if (run.texture == shape.texture && run.mipmaps == shape.needsMipmaps) {
                joined = &run;
            } else if (overlaps(run, shape)) {
                // Going further back would paint the shape beneath something it overlaps.
                break;
            }
        }
        if (!joined) joined = &runs.emplace_back(shape.texture, shape.needsMipmaps, shape.box);
        joined->mipmaps = joined->mipmaps || shape.needsMipmaps;
        joined->box = Around(joined->box, shape.box);
        joined->members.push_back(index);
    }
    // As many runs as shapes means that nothing joined, so the order is unchanged.
    if (runs.size() == shapes.size()) return;

    std::vector<Shape> ordered;
    std::vector<std::uint32_t> orderedIndices;
    ordered.reserve(shapes.size());
    orderedIndices.reserve(indices.size());
    for (const Run& run : runs) {
        for (const std::size_t member : run.members) {
            Shape& shape = ordered.emplace_back(shapes[member]);
            const auto first = indices.begin() + static_cast<std::ptrdiff_t>(shape.firstIndex);
            shape.firstIndex = orderedIndices.size();
            orderedIndices.insert(orderedIndices.end(), first, first + static_cast<std::ptrdiff_t>(shape.indexCount));
        }
    }
    shapes = std::move(ordered);
    indices = std::move(orderedIndices);
}

void TriangleQueue::DrawRun(std::span<const Shape> run) {
    const bool hasEffects = std::ranges::any_of(run, &Shape::hasEffects);
    glUseProgram(cutOut ? cutOutProgram : hasEffects ? effectProgram : plainProgram);
    glBindSampler(0, std::ranges::any_of(run, &Shape::needsMipmaps) ? 0 : sharpSampler);
    run.front().texture->Bind();
    // Relies on the run's indices lying side by side. If the first shape starts at 6 and the last
    // has 6 indices from 18, the call draws 24 - 6 = 18.
    const std::size_t first = run.front().firstIndex;
    const std::size_t count = run.back().firstIndex + run.back().indexCount - first;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    ++drawCalls;
}

// `DrawRun` reads the flag when it draws, so shapes queued under the old setting have to go out
// first.
void TriangleQueue::SetCutOut(bool enabled) {
    Flush();
    cutOut = enabled;
}
