#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/text/TextStyle.h"

struct ShapedText;

/// Where the letters of a text stand in a box. Positions are measured from the box's top left corner, with y up.
struct TextLayout {
    /// The letters from `begin` up to `end`.
    struct Line {
        int begin = 0;
        int end = 0;
        /// Without the blanks at its end.
        float width = 0;
    };

    /// Wraps, shrinks and aligns. A side of the box that is 0 sets no limit, and the text aligns around it.
    static TextLayout Arrange(const ShapedText& text, const TextStyle& style, Vec2 box);

    /// The style's font size, or less when the text had to shrink.
    float fontSize = 0;
    Vec2 size;
    /// The text is wider or taller than the box, even at its smallest size.
    bool overflows = false;
    /// A word had to be broken between two of its letters, for want of room.
    bool cutsWord = false;
    std::vector<Line> lines;
    /// The pen on the baseline before each letter, and one more after the last.
    std::vector<Vec2> origins;
};
