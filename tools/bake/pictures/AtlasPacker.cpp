/*
 * Arranges drawings on pages, copies their pixels there and records where each one lies. Sizes are
 * turned into grid cells first; then, page after page, FillPage takes what fits out of the waiting
 * list and DrawPage paints it and extends the index. The number of pages already in the index
 * serves as the number of the page in hand.
 */
#include "bake/pictures/AtlasPacker.h"

#include <algorithm>

#include <stb_rect_pack.h>

namespace {

/// Sprites are placed on a grid of this many pixels, so that no mip texel straddles two of them.
constexpr int cell = atlasPadding;
constexpr int smallestPageCells = 256 / cell;
constexpr int usualPageCells = 2048 / cell;

// Padding goes on both sides and the sum is rounded up: a picture from one pixel to one cell wide
// takes 3 cells, and one pixel more takes 4.
int CellsFor(int pixels) {
    return (pixels + 2 * atlasPadding + cell - 1) / cell;
}

/// Places what fits on a square page. True when everything does.
bool Pack(std::vector<stbrp_rect>& places, int side) {
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up to save
    // nodes.
    std::vector<stbrp_node> nodes(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())) != 0;
}

/// Takes the places of the next page out of `waiting`.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    const bool oversized = std::ranges::any_of(
        waiting, [](const stbrp_rect& place) { return std::max(place.w, place.h) > usualPageCells; });
    // One oversized picture raises the limit for this page alone; the next page judges afresh what
    // still waits.
    const int largest = oversized ? maxPictureSide / cell : usualPageCells;
    // Each try packs the whole list anew on a larger square, so the places left in `waiting` are
    // those of the last try, even when some did not fit.
    int side = smallestPageCells;
    while (!Pack(waiting, side) && side < largest) side += smallestPageCells;

    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
    return placed;
}

void PasteWithPadding(Bitmap& page, const Bitmap& picture, const stbrp_rect& place) {
    for (int y = 0; y < place.h * cell; ++y) {
        for (int x = 0; x < place.w * cell; ++x) {
            // Clamping repeats the nearest edge pixel over the padding and also over the slack
            // from rounding up to whole cells.
            const auto nearest = picture.Bytes(std::clamp(x - atlasPadding, 0, picture.width - 1),
                                               std::clamp(y - atlasPadding, 0, picture.height - 1));
            std::ranges::copy(nearest, page.Bytes(place.x * cell + x, place.y * cell + y).begin());
        }
    }
}

Bitmap DrawPage(const std::vector<Drawing>& drawings, const std::vector<stbrp_rect>& places, AtlasIndex& index) {
    // The page is cut to the farthest edge in use, so it may be smaller than the square that was
    // tried, and the uv must be divided by this size.
    glm::ivec2 size(0);
    for (const stbrp_rect& place : places)
        size = glm::max(size, glm::ivec2(place.x + place.w, place.y + place.h) * cell);
    Bitmap page(size.x, size.y);
    for (const stbrp_rect& place : places) {
        const Drawing& drawing = drawings[place.id];
        PasteWithPadding(page, drawing.pixels, place);
        const Vec2 topLeft(place.x * cell + atlasPadding, place.y * cell + atlasPadding);
        SpriteLayout layout = drawing.layout;
        // The first corner is the picture's lower left and the second its upper right, with the
        // padding left out.
        layout.uv = {(topLeft + Vec2(0, drawing.pixels.height)) / Vec2(size),
                     (topLeft + Vec2(drawing.pixels.width, 0)) / Vec2(size)};
        // The entry takes the page's number before the page itself is added below, so the first
        // page is 0.
        index.entries.push_back({drawing.name, index.pages.size(), layout});
    }
    index.pages.push_back({size.x, size.y});
    return page;
}

}  // namespace

void WriteAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& folder) {
    std::vector<stbrp_rect> waiting;
    for (const Drawing& drawing : drawings) {
        stbrp_rect& place = waiting.emplace_back();
        // The id is the drawing's index, which still leads back to it once places have been taken
        // out of the list.
        place.id = static_cast<int>(waiting.size()) - 1;
        place.w = CellsFor(drawing.pixels.width);
        place.h = CellsFor(drawing.pixels.height);
    }
    std::filesystem::create_directories(folder);
    AtlasIndex index;
    // Each round must place something for this to end, so no drawing may exceed largestSpriteSide.
    while (!waiting.empty()) {
        const std::filesystem::path file = folder / AtlasIndex::PageFileName(index.pages.size());
        DrawPage(drawings, FillPage(waiting), index).Save(file, Bitmap::Alpha::premultiplied);
    }
    index.Write(folder / AtlasIndex::fileName);
}
