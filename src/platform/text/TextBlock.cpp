/*
 * Shapes a text once, lays it out for a box and draws it as quads. `Set` shapes anew and drops the
 * layout and both measures, which `Layout` and `PreferredSize` fill again on demand. `Draw` brings
 * the layout up to date before its two helpers read it, then paints outlines, letters and inline
 * sprites in that order. Shaping is in font sizes, so the helpers multiply by the font size that
 * the layout settled on.
 */
#include "platform/text/TextBlock.h"

#include "platform/render/Batcher.h"
#include "platform/render/Sprite.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/InlineSprites.h"

namespace {

/// The height of the middle of a capital letter, in font sizes.
constexpr float capitalMiddle = 0.36f;
// The cap on an outline, in font sizes: at size 24 an outline of 12 would come to 0.5 and is held
// to 0.25, which is 6.
constexpr float widestOutline = 0.25f;

}  // namespace

void TextBlock::Set(std::string_view newText, const TextStyle& newStyle, const Font& newFont) {
    if (font == &newFont && style == newStyle && text == newText) return;
    shaped = ShapedText::Shape(Markup::Parse(newText, newStyle), newFont);
    text = newText;
    style = newStyle;
    font = newFont;
    layout.reset();
    unwrapped.reset();
    wrapped.reset();
}

const TextLayout& TextBlock::Layout(Vec2 box) {
    if (!layout || layoutBox != box) layout = TextLayout::Arrange(shaped, style, box);
    layoutBox = box;
    return *layout;
}

Vec2 TextBlock::PreferredSize(float width) {
    // Two slots, so that asking for the unwrapped size does not push out the wrapped one. Of the
    // positive widths only the latest is remembered.
    std::optional<Measure>& measure = width > 0 ? wrapped : unwrapped;
    if (!measure || measure->width != width) {
        TextStyle fullSize = style;
        fullSize.minFontSize = 0;
        measure = Measure{width, TextLayout::Arrange(shaped, fullSize, {width, 0}).size};
    }
    return measure->size;
}

void TextBlock::Draw(Batcher& batcher, Rect box, const TextPaint& paint) {
    // `DrawGlyphs` divides by the style's font size, so a size of 0 has to stop here.
    if (paint.color.a <= 0 || style.fontSize <= 0) return;
    Layout(box.Size());
    GlyphAtlas::Instance().Trim();
    const Vec2 corner(box.min.x, box.max.y);
    // Every outline goes down before the first fill, or a letter's outline would cover its
    // neighbour.
    if (paint.outline > 0) DrawGlyphs(batcher, corner, paint, true);
    DrawGlyphs(batcher, corner, paint, false);
    DrawSprites(batcher, corner, paint);
}

void TextBlock::DrawGlyphs(Batcher& batcher, Vec2 corner, const TextPaint& paint, bool asOutline) const {
    const float pixelScale = batcher.PixelScale();
    const float growth = asOutline ? std::min(paint.outline / style.fontSize, widestOutline) : 0;
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        // Glyphs keep the order of their letters, so the first hidden one ends the loop.
        if (glyph.letter >= paint.visibleLetters) break;
        const Letter& letter = shaped.letters[glyph.letter];
        const float size = layout->fontSize * letter.scale;
        const int pixelSize = GlyphAtlas::PixelSizeFor(size * pixelScale);
        // Counted in half pixels: a growth of 0.125 at 32 pixels gives 8, an outline of 4 pixels.
        const int halfPixels = std::lround(growth * pixelSize * 2);
        const GlyphAtlas::Picture& picture =
            GlyphAtlas::Instance().Get({glyph.face, glyph.index, pixelSize, halfPixels, letter.bold, letter.italic});
        if (!picture.texture) continue;

        const Color fill = letter.color ? letter.color->WithAlpha(letter.color->a * paint.color.a) : paint.color;
        // The outline lies under the whole letter, so it fades sooner, or a fading letter would darken.
        const Color tint = asOutline ? paint.outlineColor.WithAlpha(paint.outlineColor.a * fill.a * fill.a) : fill;
        const Vec2 origin = corner + layout->origins[glyph.letter] + glyph.offset * layout->fontSize;
        // The area is scaled by the exact size rather than by `pixelSize`, so rounding the picture
        // to whole pixels does not resize the letter.
        batcher.DrawQuad(picture.texture, Rect{origin + picture.area.min * size, origin + picture.area.max * size},
                         picture.uv, {tint});
    }
}

void TextBlock::DrawSprites(Batcher& batcher, Vec2 corner, const TextPaint& paint) const {
    const int count = std::min<int>(shaped.letters.size(), paint.visibleLetters);
    for (int i = 0; i < count; ++i) {
        const Letter& letter = shaped.letters[i];
        const Ref<Sprite> sprite = letter.sprite ? InlineSprites::At(*letter.sprite) : nullptr;
        if (!sprite) continue;

        const float size = layout->fontSize * letter.scale;
        const Vec2 middle(shaped.cells[i].advance * layout->fontSize / 2, capitalMiddle * size);
        const Vec2 center = corner + layout->origins[i] + middle;
        // The longer side becomes 1 and the shape is kept: a 200×100 sprite at size 20 is drawn
        // 24×12.
        const Vec2 shape = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
        const Vec2 half = shape * (ShapedText::spriteSize * size / 2);
        batcher.DrawSprite(*sprite, {center - half, center + half}, {Color::White().WithAlpha(paint.color.a)});
    }
}
