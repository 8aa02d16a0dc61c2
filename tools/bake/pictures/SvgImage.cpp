/*
 * Parses SVG with librsvg, measures elements in it and draws it through cairo. Each librsvg call
 * reports through a GError, which ThrowIfSet turns into an exception. Render lets cairo draw
 * straight into the bitmap's memory and then reorders the bytes in place.
 */
#include "bake/pictures/SvgImage.h"

#include <cstring>
#include <stdexcept>

namespace {

void ThrowIfSet(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// Cairo keeps a pixel as one word, with alpha in the top byte and blue in the bottom one.
void WordsToBytes(Bitmap& bitmap) {
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        std::uint32_t word = 0;
        // Reading a whole word makes the shifts right for either byte order. The word 0x80402010
        // becomes the bytes 40, 20, 10, 80: red, green, blue, alpha. Colours stay multiplied by
        // alpha, as cairo stores them.
        std::memcpy(&word, &bitmap.pixels[at], sizeof word);
        bitmap.pixels[at] = word >> 16;
        bitmap.pixels[at + 1] = word >> 8;
        bitmap.pixels[at + 2] = word;
        bitmap.pixels[at + 3] = word >> 24;
    }
}

}  // namespace

SvgImage::SvgImage(const std::string& text) {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowIfSet(error);
}

Rect SvgImage::InkBounds(const std::string& id, Vec2 size) const {
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // librsvg wants the id as a fragment, hence the "#". Of the two boxes it offers, only the ink
    // one is asked for, which counts strokes as well as fills.
    rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + id).c_str(), &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    return {Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height)};
}

Bitmap SvgImage::Render(int width, int height) const {
    Bitmap bitmap(width, height);
    // The surface borrows the bitmap's pixels, so the bitmap has to outlive it. Rows are packed at
    // four bytes a pixel.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the error is looked at, so a throw leaks neither, and cairo is done
    // with the pixels before they are reordered.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    ThrowIfSet(error);
    WordsToBytes(bitmap);
    return bitmap;
}
