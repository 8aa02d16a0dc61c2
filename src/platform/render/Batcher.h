#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Paint.h"

class RenderTexture;
class Sprite;
class Texture;
class TriangleQueue;

/// A corner of a shape. Its colour multiplies the paint's tint.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color = Color::White();
};

/// Draws everything, two-sided and in the order given. Shapes that follow one another with the same texture, clip
/// and mask share one draw call. A null texture is plain white; a texture must outlive the pass that draws it.
class Batcher {
public:
    /// The one batcher. The first use opens an off-screen graphics device when there is no window.
    static Batcher& Instance();
    ~Batcher();

    /// Starts a pass into a texture, or into the window for null. The view starts out as the target's pixels,
    /// from its bottom left.
    void Begin(RenderTexture* target, Color background);
    void End();
    Vec2 TargetSize() const { return targetSize; }

    /// Maps the space being drawn to the target, which spans -1 to 1 with y up. Resets the transform.
    void SetView(const Mat4& toTarget);
    /// A flat view in which `area` fills the target.
    void SetView(Rect area);
    const Mat4& View() const { return view; }
    /// Places the shapes that follow in the space of the view.
    void SetTransform(const Mat4& localToView);
    const Mat4& Transform() const { return transform; }
    /// How many of the target's pixels a local unit spans, for choosing the size of glyphs.
    float PixelScale() const;
    /// Multiplies the tint of everything that follows.
    void SetGroupTint(Color tint) { groupTint = tint; }
    Color GroupTint() const { return groupTint; }

    /// `uv.min` belongs to `area.min` (the bottom left) and `uv.max` to `area.max`.
    void DrawQuad(Texture* texture, Rect area, Rect uv, const Paint& paint = {});
    /// The corners go round the quad, either way.
    void DrawQuad(Texture* texture, const std::array<Vertex, 4>& corners, const Paint& paint = {});
    /// Three indices a triangle.
    void DrawMesh(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                  const Paint& paint = {});
    /// The whole of a texture, upright.
    void DrawTexture(Texture* texture, Rect area, const Paint& paint = {});

    /// Stretches the sprite's frame over `area`.
    void DrawSprite(const Sprite& sprite, Rect area, const Paint& paint = {});
    /// Stretches `part` of the frame, in reference pixels from its bottom left, over `area`.
    void DrawSpritePart(const Sprite& sprite, Rect part, Rect area, const Paint& paint = {});
    /// Keeps the borders at `unitsPerPixel`, shrinking them where `area` is too small, and stretches the rest.
    void DrawSliced(const Sprite& sprite, Rect area, float unitsPerPixel, const Paint& paint = {});
    /// Repeats the sprite at `unitsPerPixel` from the bottom left of `area`.
    void DrawTiled(const Sprite& sprite, Rect area, float unitsPerPixel, const Paint& paint = {});

    /// Confines what follows to the upright box around a local rectangle, within the clips already pushed.
    void PushClip(Rect area);
    void PopClip();
    /// Confines what follows to where `drawShape` draws at least half opaque, within the masks already pushed.
    /// The shape itself is not shown.
    void PushMask(const std::function<void()>& drawShape);
    void PopMask();

    /// Counts up over the whole run.
    int DrawCalls() const;

private:
    Batcher();
    /// False when nothing of the mesh can be seen.
    bool Enqueue(Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                 const Paint& paint);
    /// A quad whose picture is opaque within `solid`.
    void DrawSolidQuad(Texture* texture, Rect area, Rect uv, Rect solid, const Paint& paint);
    void ApplyClip();
    void ApplyMask();

    std::unique_ptr<TriangleQueue> queue;
    RenderTexture* target = nullptr;
    Vec2 targetSize;
    Mat4 view;
    Mat4 transform;
    /// From local space to the device's clip space.
    Mat4 toDevice;
    Color groupTint;
    /// In the device's clip space; the first is the whole target.
    std::vector<Rect> clips;
    int maskDepth = 0;
};
