/*
 * Turns shapes into clip-space vertices on the processor and passes them to the triangle queue,
 * while clips and masks become scissor and stencil state. `Begin` resets that state for a target
 * and `End` flushes what is queued. View and transform are multiplied into `toDevice`, which
 * places shapes, clip boxes and solid areas alike. Each push of a clip or mask needs its pop,
 * since later shapes go by the innermost one.
 */
#include "platform/render/Batcher.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/TriangleQueue.h"

namespace {

constexpr Rect wholeTarget{{-1, -1}, {1, 1}};
constexpr std::array<std::uint16_t, 6> quadTriangles{0, 1, 2, 0, 2, 3};

glm::u8vec4 ToBytes(Vec4 channels) {
    return glm::u8vec4(glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f);
}

glm::u8vec4 TintBytes(Color tint, bool additive) {
    const float alpha = Clamp01(tint.a);
    // Colours are premultiplied, after a limit of 1 that keeps them from exceeding alpha.
    // Half-opaque red becomes 128, 0, 0, 128; additive it becomes 128, 0, 0, 0, which under
    // premultiplied blending adds light and covers nothing.
    return ToBytes({glm::min(Vec3(tint.r, tint.g, tint.b), 1.0f) * alpha, additive ? 0 : alpha});
}

std::array<Vec2, 4> Corners(Rect box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

std::array<Vertex, 4> QuadOver(Rect area, Rect uv) {
    std::array<Vertex, 4> quad;
    for (int corner = 0; corner < 4; ++corner) quad[corner] = {{Corners(area)[corner], 0}, Corners(uv)[corner]};
    return quad;
}

/// A bit for each edge of `box` that the point lies beyond.
unsigned EdgesPassed(Vec4 point, Rect box) {
    // Multiplying the box by w instead of dividing the point keeps the test right for points
    // behind the viewer, where w is negative.
    return (point.x < box.min.x * point.w) | (point.x > box.max.x * point.w) << 1 |
           (point.y < box.min.y * point.w) << 2 | (point.y > box.max.y * point.w) << 3;
}

}  // namespace

Batcher& Batcher::Instance() {
    GraphicsDevice::Require();
    static Batcher batcher;
    return batcher;
}

Batcher::Batcher() : queue(std::make_unique<TriangleQueue>()) {}

Batcher::~Batcher() = default;

void Batcher::Begin(RenderTexture* newTarget, Color background) {
    target = newTarget;
    targetSize = target ? target->Size() : Screen::Size();
    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
    queue->SetTargetSize(targetSize);
    clips = {wholeTarget};
    maskDepth = 0;
    groupTint = Color::White();
    // Clearing obeys the scissor and the colour mask, so both are reset before `glClear`.
    ApplyClip();
    ApplyMask();
    SetView(Rect{{0, 0}, targetSize});
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::End() {
    queue->Flush();
}

void Batcher::SetView(const Mat4& toTarget) {
    view = toTarget;
    SetTransform(Mat4(1));
}

void Batcher::SetView(Rect area) {
    Mat4 flat = glm::ortho(area.min.x, area.max.x, area.min.y, area.max.y);
    // Depth is dropped, so no z in a flat view can fall outside the clip range.
    flat[2][2] = 0;
    SetView(flat);
}

void Batcher::SetTransform(const Mat4& localToView) {
    transform = localToView;
    toDevice = view * transform;
    // The device fills a texture from its first row up, and the first row of a texture is its top.
    if (target) {
        for (int column = 0; column < 4; ++column) toDevice[column].y = -toDevice[column].y;
    }
}

float Batcher::PixelScale() const {
    // The length of the local y axis in pixels; the 2 is the span of clip space. The division by
    // w, taken at the local origin, makes distant things smaller.
    return glm::length(Vec2(toDevice[1]) * targetSize) / 2 / std::max(toDevice[3].w, 1e-3f);
}

void Batcher::DrawQuad(Texture* texture, Rect area, Rect uv, const Paint& paint) {
    DrawQuad(texture, QuadOver(area, uv), paint);
}

void Batcher::DrawSolidQuad(Texture* texture, Rect area, Rect uv, Rect solid, const Paint& paint) {
    if (!Enqueue(texture, QuadOver(area, uv), quadTriangles, paint)) return;
    const bool opaque = !paint.additive && paint.tint.a * groupTint.a >= 1;
    std::array<Vec2, 4> corners = Corners(opaque ? solid : Rect());
    for (Vec2& corner : corners) {
        const Vec4 point = toDevice * Vec4(corner, 0, 1);
        // Dividing by w means nothing for a corner nearer than the near plane, so such a quad is
        // drawn but not marked.
        if (point.z < -point.w) return;
        corner = Vec2(point) / point.w;
    }
    queue->MarkSolid(corners);
}

void Batcher::DrawQuad(Texture* texture, const std::array<Vertex, 4>& corners, const Paint& paint) {
    DrawMesh(texture, corners, quadTriangles, paint);
}

void Batcher::DrawMesh(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Paint& paint) {
    Enqueue(texture, vertices, indices, paint);
}

bool Batcher::Enqueue(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                      const Paint& paint) {
    const Color tint = paint.tint * groupTint;
    if (tint.a <= 0 || indices.empty()) return false;
    const Vec3 emission = Vec3(paint.emission.ToVector()) * paint.emission.a * tint.a;
    const glm::u8vec4 effect = ToBytes({emission, paint.greyscale});

    static std::vector<DeviceVertex> corners;
    corners.clear();
    // Keeps the bits that all vertices share. One vertex left of the clip and one above it share
    // none, so the mesh is queued; when all lie to the left, nothing between them can show.
    unsigned edgesAllPassed = ~0u;
    for (const Vertex& vertex : vertices) {
        const Vec4 position = toDevice * Vec4(vertex.position, 1);
        edgesAllPassed &= EdgesPassed(position, clips.back());
        corners.push_back({position, vertex.uv, TintBytes(tint * vertex.color, paint.additive), effect});
    }
    if (edgesAllPassed == 0) queue->Add(texture, corners, indices);
    return edgesAllPassed == 0;
}

void Batcher::DrawTexture(Texture* texture, Rect area, const Paint& paint) {
    DrawQuad(texture, area, {{0, 1}, {1, 0}}, paint);
}

void Batcher::PushClip(Rect area) {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : Corners(area)) {
        const Vec4 point = toDevice * Vec4(corner, 0, 1);
        box = {glm::min(box.min, Vec2(point) / point.w), glm::max(box.max, Vec2(point) / point.w)};
    }
    const Rect outer = clips.back();
    // Clamping into the outer clip leaves a box of no size when the two do not meet: 2 to 3 within
    // -1 to 1 becomes 1 to 1.
    clips.push_back({glm::clamp(box.min, outer.min, outer.max), glm::clamp(box.max, outer.min, outer.max)});
    ApplyClip();
}

void Batcher::PopClip() {
    clips.pop_back();
    ApplyClip();
}

void Batcher::ApplyClip() {
    // Shapes already queued belong to the previous clip, so they go out before the scissor
    // changes.
    queue->Flush();
    if (clips.size() == 1) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 from(glm::round((clips.back().min + 1.0f) * targetSize / 2.0f));
    const glm::ivec2 to(glm::round((clips.back().max + 1.0f) * targetSize / 2.0f));
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

// A pixel's stencil value is the number of masks that it lies within.
void Batcher::PushMask(const std::function<void()>& drawShape) {
    queue->SetCutOut(true);
    if (maskDepth == 0) {
        if (target) target->AttachStencil();
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels inside all the outer masks pass, and each rises by one. A pixel that the shape
    // covers twice fails the second time, so it counts once.
    glStencilFunc(GL_EQUAL, maskDepth++, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    drawShape();
    ApplyMask();
}

void Batcher::PopMask() {
    queue->Flush();
    if (--maskDepth > 0) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The test passes where the stencil exceeds the new depth. Leaving the second of two masks
        // sets pixels at 2 back to 1; leaving the last needs no such pass, as the next first mask
        // clears the stencil.
        glStencilFunc(GL_LESS, maskDepth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        const std::array<DeviceVertex, 4> everywhere{
            {{{-1, -1, 0, 1}}, {{1, -1, 0, 1}}, {{1, 1, 0, 1}}, {{-1, 1, 0, 1}}}};
        queue->Add(nullptr, everywhere, quadTriangles);
    }
    ApplyMask();
}

void Batcher::ApplyMask() {
    queue->SetCutOut(false);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (maskDepth == 0) glDisable(GL_STENCIL_TEST);
}

int Batcher::DrawCalls() const {
    return queue->DrawCalls();
}
