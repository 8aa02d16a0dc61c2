#pragma once

#include <vector>

#include "platform/text/FontFace.h"
#include "platform/text/Markup.h"

class Font;

/// A text with its glyphs chosen and its letters measured, in font sizes: it serves every box and every size.
struct ShapedText {
    /// The side of the square that an inline sprite fills.
    static constexpr float spriteSize = 1.2f;

    /// `withinWord` lies between two letters of a word that Unicode lets a line break, such as a word in katakana:
    /// a line breaks there only when the whole word cannot fit on it, and that counts as cutting the word.
    enum class Break { never, withinWord, allowed, forced };

    /// What line breaking needs to know of a letter.
    struct Cell {
        float advance = 0;
        Break breakAfter = Break::never;
        /// A blank letter may hang over the end of its line.
        bool blank = false;
    };

    struct Glyph {
        const FontFace* face = nullptr;
        unsigned index = 0;
        int letter = 0;
        /// From the origin of its letter.
        Vec2 offset;
    };

    static ShapedText Shape(std::vector<Letter> letters, const Font& font);

    std::vector<Letter> letters;
    /// One for each letter.
    std::vector<Cell> cells;
    /// In the order of their letters; blank letters and sprites have none.
    std::vector<Glyph> glyphs;
};
