/*
 * Builds the sheet as SVG text and rasterises it once at the end. DrawContactSheet flows the
 * drawings from left to right into rows, Cell turns each one into markup with its pixels embedded
 * as a base64 PNG, and SvgImage renders the joined text at one pixel to a unit. Layouts measure y
 * upwards from the bottom of the frame while the sheet runs downwards, so Cell flips every layout
 * point on its way in.
 */
#include "bake/pictures/ContactSheet.h"

#include <fmt/format.h>
#include <glib.h>

#include "bake/pictures/SvgImage.h"

namespace {

constexpr float sheetWidth = 1600;
constexpr float gap = 14;
constexpr float captionHeight = 30;
constexpr float letterWidth = 6.5f;

// Takes over a string that GLib allocated, which has to go back through g_free. The result is
// copied out before `owned` releases the original.
std::string TakeText(gchar* text) {
    const std::unique_ptr<gchar, decltype(&g_free)> owned(text, g_free);
    return owned.get();
}

std::string Outline(Rect box, const char* color) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="{}" opacity="0.5"/>)",
                       box.min.x, box.min.y, box.Size().x, box.Size().y, color);
}

std::string Caption(Vec2 position, const std::string& text) {
    // Escaping keeps a name with & or < from breaking the markup of the whole sheet; -1 tells GLib
    // that the text ends at its null character.
    return fmt::format(R"(<text x="{}" y="{}" font-family="Quicksand" font-size="12" fill="#fff">{}</text>)",
                       position.x, position.y, TakeText(g_markup_escape_text(text.c_str(), -1)));
}

/// The SVG for one drawing whose frame has its top left corner at `corner`.
std::string Cell(const Drawing& drawing, Vec2 corner, float zoom) {
    const SpriteLayout& layout = drawing.layout;
    // With a height of 40 and a zoom of 2, y = 40 lands on corner.y and y = 0 lands 80 below it.
    const auto place = [&](float x, float y) { return corner + Vec2(x, layout.size.y - y) * zoom; };
    const std::string png = drawing.pixels.EncodePng();
    const Vec2 topLeft = place(layout.content.min.x, layout.content.max.y);
    const Vec2 size = layout.content.Size() * zoom;
    const Vec2 pivot = place(layout.pivot.x, layout.pivot.y);

    std::string svg = Outline({corner, place(layout.size.x, 0)}, "#fff");
    svg += fmt::format(R"(<image x="{}" y="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>)", topLeft.x,
                       topLeft.y, size.x, size.y,
                       TakeText(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size())));
    if (const SpriteBorder& border = layout.border; border != SpriteBorder()) {
        svg += Outline(
            {place(border.left, layout.size.y - border.top), place(layout.size.x - border.right, border.bottom)},
            "#0cf");
    }
    svg += fmt::format(R"(<circle cx="{}" cy="{}" r="1.5" fill="#f0f"/>)", pivot.x, pivot.y);
    svg += Caption(place(0, 0) + Vec2(0, 14), drawing.name);
    return svg + Caption(place(0, 0) + Vec2(0, 28), fmt::format("{} x {}", layout.size.x, layout.size.y));
}

}  // namespace

Bitmap DrawContactSheet(const std::vector<Drawing>& drawings, float zoom) {
    std::string cells;
    Vec2 corner(gap);
    Vec2 extent(gap);
    for (const Drawing& drawing : drawings) {
        // A drawing wider than the 1572 units between the outer gaps shrinks to fit: one of 3144
        // gets at most 0.5.
        const float fitted = std::min(zoom, (sheetWidth - 2 * gap) / drawing.layout.size.x);
        const Vec2 picture = drawing.layout.size * fitted;
        // The width leaves room for the name, by an estimate of 6.5 a character. Rounding up keeps
        // corners and extent whole, so Render's integer size cuts nothing off.
        const Vec2 cell =
            glm::ceil(Vec2(std::max(picture.x, drawing.name.size() * letterWidth), picture.y + captionHeight) + gap);
        // extent.y is the lowest edge so far, so a new row clears the tallest cell above it. Each
        // cell brings its own gap on the right and below.
        if (corner.x + cell.x > sheetWidth) corner = {gap, extent.y};
        cells += Cell(drawing, corner, fitted);
        extent = glm::max(extent, corner + cell);
        corner.x += cell.x;
    }
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}">)"
                                        R"(<rect width="{0}" height="{1}" fill="#7d8a96"/>{2}</svg>)",
                                        extent.x, extent.y, cells);
    return SvgImage(svg).Render(extent.x, extent.y);
}
