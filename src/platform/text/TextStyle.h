#pragma once

/// Where each line sits between the sides of its box.
enum class TextAlign { left, center, right };

/// Where the lines sit between the top and the bottom of their box.
enum class VerticalAlign { top, middle, bottom };

/// All that decides where the letters of a text go, apart from the font and the box.
struct TextStyle {
    float fontSize = 24;
    /// A text too large for its box shrinks as far as this size; 0 never shrinks.
    float minFontSize = 0;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    TextAlign align = TextAlign::left;
    VerticalAlign verticalAlign = VerticalAlign::top;
    bool wrap = true;
    /// Whether tags are markup or shown as they are written.
    bool rich = true;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};
