/*
 * Checks at loading that a font has faces and that their files can be found, but opens a face only
 * when `FaceFor` comes to it. The default font is loaded when first asked for.
 */
#include "platform/text/Font.h"

#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/text/FontFace.h"

REGISTER_TYPE(Font);

namespace {

Ref<Font> defaultFont;

std::filesystem::path Locate(const std::string& file) {
    const auto path = AssetFiles::Locate("fonts/" + file);
    if (!path) throw BadValue(file, "a font file");
    return *path;
}

}  // namespace

void Font::Describe(Type<Font>& type) {
    type.Field("faces", &Font::faces);
}

void Font::Face::Describe(Type<Face>& type) {
    type.Field("file", &Face::file);
    type.Field("index", &Face::index);
}

Font& Font::Default() {
    if (!defaultFont) defaultFont = Assets::Load<Font>("fonts/Latin");
    return *defaultFont;
}

void Font::SetDefault(Ref<Font> font) {
    // After a null font, the next `Default` loads "fonts/Latin" again.
    defaultFont = std::move(font);
}

void Font::OnLoaded() {
    if (faces.empty()) throw std::invalid_argument("A font needs a face");
    for (const Face& face : faces) Locate(face.file);
}

const FontFace& Font::FaceFor(char32_t code) const {
    for (const Face& face : faces) {
        // Asking opens the face, so those before the match are opened too and those after it stay
        // closed.
        if (face.Open().Has(code)) return face.Open();
    }
    return faces.at(0).Open();
}

const FontFace& Font::Face::Open() const {
    if (!opened) opened = &FontFace::Open(Locate(file), index);
    return *opened;
}
