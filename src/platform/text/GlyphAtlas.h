#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

class FontFace;
class Texture;
struct GlyphBitmap;

/// The pictures of the glyphs drawn so far, packed into textures that every font and size share.
class GlyphAtlas {
public:
    struct Key {
        const FontFace* face = nullptr;
        unsigned glyph = 0;
        int pixelSize = 0;
        /// How far the glyph is grown on every side to make its outline, in half pixels.
        int halfPixelsGrown = 0;
        bool bold = false;
        bool italic = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        /// Null for a glyph that draws nothing.
        Texture* texture = nullptr;
        /// Around the glyph's origin, in font sizes.
        Rect area;
        Rect uv;
    };

    static GlyphAtlas& Instance();

    /// The size at which to keep a glyph that the screen shows `pixels` high. It is larger, so that the glyph stays
    /// sharp between pixels, and one of a few, so that a text which grows or shrinks finds its glyphs ready.
    static int PixelSizeFor(float pixels);

    /// Valid until the next `Trim`.
    const Picture& Get(const Key& key);
    /// Starts afresh when the atlas has grown too large; the glyphs still in use come back as they are drawn.
    void Trim();

private:
    Picture Pack(const GlyphBitmap& bitmap, int pixelSize);

    std::map<Key, Picture> pictures;
    std::vector<std::shared_ptr<Texture>> pages;
    /// The pages before the last fresh start, which the frame being drawn may still need.
    std::vector<std::shared_ptr<Texture>> retiredPages;
    glm::ivec2 cursor;
    int rowHeight = 0;
};
