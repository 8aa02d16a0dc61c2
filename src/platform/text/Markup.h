#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/text/TextStyle.h"

/// One character of a text, with the markup in force where it stands.
struct Letter {
    /// The character that stands for an inline sprite.
    static constexpr char32_t spriteCode = 0xFFFC;
    /// What `<wbr>` stands for: nothing to see, but a place where a line may break.
    static constexpr char32_t breakCode = 0x200B;

    char32_t code = 0;
    /// The index among the inline sprites, for a letter that is one.
    std::optional<int> sprite;
    /// None takes the colour of the whole text.
    std::optional<Color> color;
    /// Multiplies the font size.
    float scale = 1;
    /// How far the next line is below when this letter ends its own, in font sizes; none is the natural distance.
    std::optional<float> lineHeight;
    TextAlign align = TextAlign::left;
    bool bold = false;
    bool italic = false;
};

/// Reads rich text; docs/text.md lists the tags. Whatever is not a tag is shown as it is written.
namespace Markup {

std::vector<Letter> Parse(std::string_view text, const TextStyle& style = {});
/// The text without its tags. An inline sprite stays, as one character.
std::string Strip(std::string_view text);

}  // namespace Markup
