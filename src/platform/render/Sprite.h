#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Texture;

/// Reference pixels of art in one world unit.
constexpr float pixelsPerUnit = 72;

/// The nine-slice borders of a sprite, in reference pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// Where a sprite's picture lies. Lengths are reference pixels from the bottom left of its frame, y up.
struct SpriteLayout {
    Vec2 size;
    Vec2 pivot;
    /// The part of the frame that holds pixels; the rest is clear and was trimmed away.
    Rect content;
    /// The texture coordinates at `content.min` and at `content.max`.
    Rect uv;
    SpriteBorder border;
    /// A part of the content that hides whatever is behind it; it may have no area.
    Rect solid;
};

/// A named part of a texture, with a size and a pivot.
class Sprite final : public Object {
public:
    Sprite(std::string path, std::shared_ptr<Texture> texture, const SpriteLayout& layout);

    /// A sprite over the whole of a picture made at run time. It lives as long as the result is kept.
    /// `pivot` runs from (0, 0) at the bottom left to (1, 1).
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));

    /// Such as "art/ui/icons/close"; empty for a sprite made at run time.
    const std::string& Path() const { return path; }
    /// The last step of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    const SpriteLayout& Layout() const { return layout; }

    Vec2 Size() const { return layout.size; }
    Vec2 Pivot() const { return layout.pivot; }
    const SpriteBorder& Border() const { return layout.border; }
    bool HasBorder() const { return layout.border != SpriteBorder(); }
    /// The frame around the pivot, in world units.
    Rect WorldRect() const { return {-layout.pivot / pixelsPerUnit, (layout.size - layout.pivot) / pixelsPerUnit}; }
    /// The texture coordinates of a point of the frame, which should lie within the content.
    Vec2 UvAt(Vec2 point) const {
        return layout.uv.min + (point - layout.content.min) / layout.content.Size() * layout.uv.Size();
    }

private:
    std::string path;
    std::shared_ptr<Texture> texture;
    SpriteLayout layout;
};
