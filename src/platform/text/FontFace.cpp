/*
 * Opens a typeface in two libraries: HarfBuzz chooses and places the glyphs, FreeType draws them.
 * The glyph numbers that `Shape` returns are those that `Rasterize` takes. Both methods are const
 * but overwrite the buffer, size and glyph slot behind `handles`, so two threads must not use one
 * face at once.
 */
#include "platform/text/FontFace.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace {

// HarfBuzz measures in whole units, here 4096 to the font size: an advance of 2048 becomes 0.5.
constexpr int shapingScale = 4096;
constexpr float italicSlant = 0.2f;
constexpr int subpixels = 64;
constexpr FT_Fixed fixedOne = 0x10000;

template <class T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

}  // namespace

struct FontFace::Handles {
    // Declared first and so destroyed last; closing the library also frees `face`.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    /// Belongs to the library.
    FT_Face face = nullptr;
    Handle<hb_font_t, hb_font_destroy> font;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

const FontFace& FontFace::Open(const std::filesystem::path& file, int index) {
    static std::map<std::pair<std::filesystem::path, int>, FontFace> faces;
    // Map entries do not move, so the reference stays good. When the constructor throws, nothing
    // is added and the next call tries again.
    return faces.try_emplace({file, index}, file, index).first->second;
}

FontFace::FontFace(const std::filesystem::path& file, int index) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    handles->library.reset(library);
    if (!library || FT_New_Face(library, file.c_str(), index, &handles->face) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot open face {} of the font", file.string(), index));
    }
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
    // HarfBuzz counts references: the font holds its face and the face its blob, so the local
    // handles may go.
    handles->font.reset(hb_font_create(face.get()));
    hb_font_set_scale(handles->font.get(), shapingScale, shapingScale);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->font.get(), code, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view characters) const {
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which comes back with each glyph and tells which character
    // it belongs to.
    for (size_t i = 0; i < characters.size(); ++i) hb_buffer_add(buffer, characters[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // An undetermined language keeps the face's own regional forms, whatever the machine's locale is.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so it comes after the direction and the
    // language.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->font.get(), buffer, &noLigatures, 1);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    constexpr float unit = 1.0f / shapingScale;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     Vec2(positions[i].x_offset, positions[i].y_offset) * unit, positions[i].x_advance * unit};
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterize(unsigned glyph, int pixelSize, bool bold, bool italic) const {
    const FT_Face face = handles->face;
    if (face->size->metrics.y_ppem != pixelSize) FT_Set_Pixel_Sizes(face, 0, pixelSize);
    // Without embedded bitmaps the slot holds an outline, which the bold and italic steps need.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlot slot = face->glyph;
    if (bold) {
        // In 64ths of a pixel: at size 64, 0.035 * 64 * 64 gives 143, a little over two pixels.
        const auto growth = static_cast<FT_Pos>(boldGrowth * pixelSize * subpixels);
        FT_Outline_Embolden(&slot->outline, growth);
        // Emboldening grows the outline up and to the right; moving it down by half spreads the
        // added height over top and bottom.
        FT_Outline_Translate(&slot->outline, 0, -growth / 2);
    }
    if (italic) {
        // Moves each point right by a fifth of its height, so the baseline stays put.
        const FT_Matrix shear{fixedOne, static_cast<FT_Fixed>(italicSlant * fixedOne), 0, fixedOne};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    GlyphBitmap bitmap{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                       slot->bitmap_top};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded to `pitch` bytes; the copy leaves the padding out.
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}
