#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

/// A glyph that shaping chose. Lengths are in font sizes.
struct ShapedGlyph {
    unsigned glyph = 0;
    /// The index of the character that it draws.
    int character = 0;
    Vec2 offset;
    float advance = 0;
};

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// The top left corner, measured from the glyph's origin with y up.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// One typeface of a font file.
class FontFace {
public:
    /// How much wider a bold glyph is, in font sizes.
    static constexpr float boldGrowth = 0.035f;

    /// Opens the face on its first use and keeps it for the rest of the run. Throws when the file holds no such face.
    static const FontFace& Open(const std::filesystem::path& file, int index);

    FontFace(const std::filesystem::path& file, int index);
    ~FontFace();

    bool Has(char32_t code) const;
    /// One glyph or more for each character, kerned, and never joined, so that letters can appear one at a time.
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
    GlyphBitmap Rasterize(unsigned glyph, int pixelSize, bool bold, bool italic) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};
