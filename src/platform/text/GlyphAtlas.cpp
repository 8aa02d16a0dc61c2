/*
 * Draws each glyph once per key and packs the results into square pages, row by row. `Get` answers
 * from `pictures` or else has the face rasterize the glyph, grows it for an outline and hands it
 * to `Pack`. `Trim` forgets everything once there are more than two pages, which ends the life of
 * the references that `Get` gave out.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <array>

#include "platform/render/Texture.h"
#include "platform/text/FontFace.h"

namespace {

constexpr int pageSide = 2048;
constexpr size_t mostPages = 2;
constexpr std::array pixelSizes{12, 16, 23, 32, 45, 64, 90, 128, 180, 256};
constexpr float oversampling = 1.45f;
/// Clear pixels around each glyph, for the filter to fade into.
constexpr int margin = 1;

/// Grows a glyph by `radius` pixels with a round brush. Unlike a stroked contour, this leaves no holes in small shapes.
GlyphBitmap Grow(const GlyphBitmap& glyph, float radius) {
    const int reach = std::ceil(radius);
    const int side = 2 * reach + 1;
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        // Weights fall by 255 a pixel from the centre and may leave the range of a byte: radius
        // 1.5 gives 128 at distance 1 and -128 at distance 2.
        for (int x = -reach; x <= reach; ++x) brush.push_back(std::lround((radius - std::hypot(x, y)) * 255));
    }

    GlyphBitmap grown{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach, glyph.top + reach};
    grown.coverage.resize(grown.width * grown.height);
    const auto at = [&](int x, int y) -> int {
        return x >= 0 && y >= 0 && x < glyph.width && y < glyph.height ? glyph.coverage[y * glyph.width + x] : 0;
    };
    const auto stamp = [&](int left, int top, int coverage) {
        for (int y = 0; y < side; ++y) {
            uint8_t* row = &grown.coverage[(top + y) * grown.width + left];
            // The lower bound is what is already there, so overlapping stamps keep the stronger
            // value. With radius 1.5, a full pixel gives 255 at distance 1 and 127 at distance 2.
            for (int x = 0; x < side; ++x) row[x] = std::clamp<int>(brush[y * side + x] + coverage, row[x], 255);
        }
    };
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Inside a shape only the pixel itself is filled, as the stamps of the edge pixels do
            // the growing. Outside the bitmap `at` gives 0, so pixels on its border count as edge.
            if (std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) {
                grown.coverage[(y + reach) * grown.width + x + reach] = 255;
            } else if (at(x, y) > 0) {
                stamp(x, y, at(x, y));
            }
        }
    }
    return grown;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::PixelSizeFor(float pixels) {
    // Takes the first size that is large enough: 20 pixels ask for 29 and get 32. The search stops
    // before the last entry, so 200 pixels, asking for 290, get 256.
    return *std::lower_bound(pixelSizes.begin(), pixelSizes.end() - 1, pixels * oversampling);
}

const GlyphAtlas::Picture& GlyphAtlas::Get(const Key& key) {
    // The entry is made before drawing, so an empty glyph such as a space is remembered and not
    // rasterized again.
    const auto [entry, added] = pictures.try_emplace(key);
    if (!added) return entry->second;

    GlyphBitmap bitmap = key.face->Rasterize(key.glyph, key.pixelSize, key.bold, key.italic);
    if (bitmap.coverage.empty()) return entry->second;
    if (key.halfPixelsGrown > 0) bitmap = Grow(bitmap, key.halfPixelsGrown * 0.5f);
    return entry->second = Pack(bitmap, key.pixelSize);
}

void GlyphAtlas::Trim() {
    if (pages.size() <= mostPages) return;
    // Frees the pages retired by the previous trim. With `pages` empty, the next `Pack` starts a
    // new page and resets the cursor.
    retiredPages = std::exchange(pages, {});
    pictures.clear();
}

GlyphAtlas::Picture GlyphAtlas::Pack(const GlyphBitmap& bitmap, int pixelSize) {
    const glm::ivec2 size(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
    if (cursor.x + size.x > pageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > pageSide) {
        pages.push_back(std::make_shared<Texture>(pageSide, pageSide, Texture::Format::coverage));
        cursor = {};
        rowHeight = 0;
    }
    pages.back()->Update(cursor.x + margin, cursor.y + margin, bitmap.width, bitmap.height, bitmap.coverage);

    // The margin belongs to the area as it does to `uv`: left 2, top 20 and height 24 give the
    // corner (1, -5).
    const Vec2 bottomLeft = Vec2(bitmap.left, bitmap.top - bitmap.height) - Vec2(margin);
    const Rect area{bottomLeft / Vec2(pixelSize), (bottomLeft + Vec2(size)) / Vec2(pixelSize)};
    // Rows run down the page while `area` runs up, so the bottom corner takes the larger v.
    const Rect uv{Vec2(cursor.x, cursor.y + size.y) / Vec2(pageSide),
                  Vec2(cursor.x + size.x, cursor.y) / Vec2(pageSide)};
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return {pages.back().get(), area, uv};
}
