/*
 * Checks the decoding of UTF-8 and the parsing of rich text into letters that each carry their own
 * colour and scale.
 */
#include <gmock/gmock.h>

#include "platform/text/Markup.h"
#include "platform/text/Utf8.h"
#include "support/Pixels.h"

namespace {

TEST(Utf8, CountsCharactersAndReplacesDamagedBytes) {
    const std::string text = "añ熊🐻";
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(Utf8::Length(text), 4);
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // Cut short, a stray continuation, an overlong form and a surrogate.
    for (const char* damaged : {"\xE7\x86", "\x80", "\xC0\xAF", "\xED\xA0\x80"}) {
        // Each damaged byte becomes one replacement character, and the brackets show that the
        // neighbours are left whole.
        const std::u32string expected = U"<" + std::u32string(strlen(damaged), Utf8::replacement) + U">";
        EXPECT_TRUE(Utf8::Decode(std::string("<") + damaged + ">") == expected);
    }
}

TEST(Markup, SwallowsTagsAndShowsWhatOnlyLooksLikeOne) {
    // Known tags vanish, even unmatched closing ones, while unknown names, bad values and
    // unfinished tags stay as text. A sprite leaves one placeholder character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><I>b</I><br>c", "ab\nc"},
        {"<align=\"right\">a<line-height=0>b<size=+4>c", "abc"},
        {"a</color></size></u>b", "ab"},
        {"<150%>Boom</size>", "Boom"},
        {"<sprite=1>5", "\uFFFC5"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"I <3 <bears> <>", "I <3 <bears> <>"},
        {"<color=#12>a<size=nan><sprite=x><color=#ff0000", "<color=#12>a<size=nan><sprite=x><color=#ff0000"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Markup::Strip(text), shown);
    EXPECT_EQ(Markup::Parse("<b>a", {.rich = false}).size(), 4);
}

TEST(Markup, AClosingTagRestoresWhatWasInForce) {
    // The last two closing tags cross, so colour and size must each remember their own past. With
    // a font size of 20, size 10 is a scale of 0.5, and closing it returns to 1.5.
    const auto letters = Markup::Parse(
        "<color=#FF0000><size=150%>a<color=#00ff0080><size=10>b</size></color>c</color></size>d", {.fontSize = 20});
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[0].color, red);
    EXPECT_THAT(letters[1].color.value(), LooksLike(green.WithAlpha(0.5f)));
    EXPECT_EQ(letters[1].scale, 0.5f);
    EXPECT_EQ(letters[2].color, red);
    EXPECT_EQ(letters[2].scale, 1.5f);
    EXPECT_FALSE(letters[3].color);
    EXPECT_EQ(letters[3].scale, 1);
}

}  // namespace
