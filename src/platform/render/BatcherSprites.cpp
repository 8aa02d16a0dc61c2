/*
 * Cuts sprites into quads. Whole, sliced and tiled sprites are all drawn as parts by
 * `DrawSpritePart`, which trims each part to the sprite's content and hands one quad to
 * `DrawSolidQuad`. Parts are measured in the sprite's reference pixels from its bottom left, areas
 * in local units.
 */
#include "platform/render/Batcher.h"
#include "platform/render/Sprite.h"

namespace {

constexpr float sliver = 0.01f;
constexpr float hardestSqueeze = 2;

}  // namespace

void Batcher::DrawSprite(const Sprite& sprite, Rect area, const Paint& paint) {
    DrawSpritePart(sprite, {{0, 0}, sprite.Size()}, area, paint);
}

void Batcher::DrawSpritePart(const Sprite& sprite, Rect part, Rect area, const Paint& paint) {
    const Rect content = sprite.Layout().content;
    const Rect shown{glm::max(part.min, content.min), glm::min(part.max, content.max)};
    // An empty part ends here too, before its size is divided by; that is how borders of zero
    // width are skipped.
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
    // Measured from the nearer edge, so that neighbouring parts share their corners exactly and show no seam.
    const Vec2 stretch = area.Size() / part.Size();
    // With a part of 0 to 10 over an area of 0 to 20, a box of 2 to 8 lands on 4 to 16.
    const auto place = [&](Rect box) {
        return Rect{area.min + (box.min - part.min) * stretch, area.max - (part.max - box.max) * stretch};
    };
    const Rect solid = sprite.Layout().solid;
    const Rect solidShown{glm::clamp(solid.min, shown.min, shown.max), glm::clamp(solid.max, shown.min, shown.max)};
    DrawSolidQuad(sprite.GetTexture().get(), place(shown), {sprite.UvAt(shown.min), sprite.UvAt(shown.max)},
                  place(solidShown), paint);
}

void Batcher::DrawSliced(const Sprite& sprite, Rect area, float unitsPerPixel, const Paint& paint) {
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    const Vec2 low(sprite.Border().left, sprite.Border().bottom);
    const Vec2 high(sprite.Border().right, sprite.Border().top);
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 fitting = area.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 10 and 10 pixels in an area 10 units wide fit at 0.5, so at 1 unit a pixel they
    // shrink to 5 each.
    const float scale = std::min({unitsPerPixel, fitting.x, fitting.y});

    const Rect inner{area.min + low * scale, area.max - high * scale};
    // Borders that meet still need a sliver to stretch; a middle that is squeezed hard would blur, so it is cropped.
    const Rect middle{low, sprite.Size() - high};
    // At scale 1, a middle of 100 pixels over 20 units is cropped to its central 40, a squeeze of
    // 2.
    const Vec2 half = glm::max(glm::min(middle.Size(), inner.Size() / scale * hardestSqueeze), sliver) / 2.0f;

    const std::array<Rect, 3> from{
        {{Vec2(0), low}, {middle.Center() - half, middle.Center() + half}, {middle.max, sprite.Size()}}};
    const std::array<Rect, 3> to{{{area.min, inner.min}, inner, {inner.max, area.max}}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Rect, 3>& bands) {
                return Rect{{bands[column].min.x, bands[row].min.y}, {bands[column].max.x, bands[row].max.y}};
            };
            DrawSpritePart(sprite, cell(from), cell(to), paint);
        }
    }
}

void Batcher::DrawTiled(const Sprite& sprite, Rect area, float unitsPerPixel, const Paint& paint) {
    if (unitsPerPixel <= 0) return;
    const Vec2 tile = sprite.Size() * unitsPerPixel;
    // Rounds up, so a cut tile can close a row or column: tiles of 10 over 25 make 3, the last
    // showing half the sprite at full scale.
    const glm::ivec2 count(glm::ceil(area.Size() / tile));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect cell{area.min + tile * Vec2(column, row),
                            glm::min(area.min + tile * Vec2(column + 1, row + 1), area.max)};
            DrawSpritePart(sprite, {{0, 0}, cell.Size() / unitsPerPixel}, cell, paint);
        }
    }
}
