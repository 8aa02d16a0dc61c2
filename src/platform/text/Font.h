#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

class FontFace;

/// Typefaces in order of preference: each character is drawn by the first that has it. A face is opened when a text
/// first needs it.
class Font final : public DataAsset {
public:
    // All fonts share one line, in font sizes, so that swapping fonts moves no layout.
    static constexpr float ascent = 0.98f;
    static constexpr float descent = 0.27f;
    static constexpr float lineHeight = ascent + descent;

    static void Describe(Type<Font>& type);

    /// The font of every text that names none: "fonts/Latin" until another is set.
    static Font& Default();
    static void SetDefault(Ref<Font> font);

    /// The first face when none has the character.
    const FontFace& FaceFor(char32_t code) const;

private:
    /// One typeface of a file in fonts/.
    struct Face {
        static void Describe(Type<Face>& type);
        const FontFace& Open() const;

        std::string file;
        int index = 0;
        mutable const FontFace* opened = nullptr;
    };

    void OnLoaded() override;

    std::vector<Face> faces;
};
