/*
 * Checks how marked-up text in several scripts is shaped, broken into lines, shrunk to a box and
 * drawn. The tests share one block: Arrange sets its text and lays it out, Lines turns that layout
 * back into strings, and Draw renders the block into an offscreen picture that Stripes reduces to
 * a short string of colours. Each of these calls replaces the block's text, so results needed
 * later are copied first.
 */
#include <random>

#include "platform/render/Batcher.h"
#include "platform/render/RenderTexture.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextBlock.h"
#include "platform/text/Utf8.h"
#include "support/Game.h"
#include "support/Pixels.h"

using testing::ElementsAre;

namespace {

class TextBlockTest : public BareGameTest {
protected:
    // The result is a reference, so a test that goes on to arrange another text keeps a TextLayout
    // by value, as with `shrunk` and `gift`.
    const TextLayout& Arrange(std::string_view text, Vec2 box, TextStyle style = {.fontSize = 20}) {
        block.Set(text, style, Font::Default());
        return block.Layout(box);
    }

    std::vector<std::string> Lines(std::string_view text, float width) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : Arrange(text, {width, 0}).lines) {
            std::u32string characters;
            // Lines hold half-open ranges of shaped letters, not bytes of the source. Tags are
            // therefore gone from the result, while `<wbr>` comes back as U+200B and a sprite as
            // U+FFFC.
            for (int i = line.begin; i < line.end; ++i) characters += block.Shaped().letters[i].code;
            lines.push_back(Utf8::Encode(characters));
        }
        return lines;
    }

    /// The text at size 100 on blue, in a picture of 300 by 130.
    Bitmap Draw(std::string_view text, const TextPaint& paint) {
        RenderTexture target(300, 130);
        Batcher& batcher = Batcher::Instance();
        batcher.Begin(&target, blue);
        block.Set(text, {.fontSize = 100}, Font::Default());
        block.Draw(batcher, {{0, 0}, target.Size()}, paint);
        // The batch is ended before the pixels are read, so the picture holds the finished
        // drawing.
        batcher.End();
        return target.Pixels();
    }

    /// The colours met from left to right through the middle of the capitals, without the blends between them.
    static std::string Stripes(const Bitmap& picture) {
        std::string stripes;
        for (int x = 0; x < picture.width; ++x) {
            for (const auto& [name, color] : {std::pair{'r', red}, {'g', green}, {'.', blue}, {'w', Color::White()}}) {
                // A pixel near none of the four colours adds nothing, and a colour equal to the
                // last one noted is skipped. A white letter on blue thus gives ".w.", however wide
                // its strokes are.
                if (testing::Value(picture.At(x, 65), LooksLike(color)) && !stripes.ends_with(name)) stripes += name;
            }
        }
        return stripes;
    }

    TextBlock block;
};

TEST_F(TextBlockTest, WrapsAsEachScriptDoes) {
    // A space or newline stays at the end of the line it closes, so an empty line is a lone
    // newline.
    EXPECT_THAT(Lines("Bears are bold\n\nnow", 100), ElementsAre("Bears are ", "bold\n", "\n", "now"));
    // Five ideographs of 20 would fit into 105, but then the full stop would begin the next line,
    // so 熊 moves down with it.
    EXPECT_THAT(Lines("森林里的熊。变大胆了", 105), ElementsAre("森林里的", "熊。变大胆", "了"));
    // Four letters would fit into 85, but an opening bracket may not end a line.
    EXPECT_THAT(Lines("クマが「きた」よ", 85), ElementsAre("クマが", "「きた」", "よ"));
    EXPECT_THAT(Lines("クマがギフトボックス", 150), ElementsAre("クマが", "ギフトボックス"))
        << "a word in katakana is whole";
    EXPECT_THAT(Lines("デイリー<wbr>マフィン", 125), ElementsAre("デイリー\u200B", "マフィン"));
    EXPECT_THAT(Lines("곰들이 대담해졌다", 110), ElementsAre("곰들이 ", "대담해졌다"));
    EXPECT_THAT(Lines("Pay <sprite=1>500", 85), ElementsAre("Pay ", "\uFFFC500"));
    // A line takes at least one letter even when the box is narrower than that letter.
    EXPECT_THAT(Lines("WWW", 5), ElementsAre("W", "W", "W"));
}

TEST_F(TextBlockTest, SaysWhenAWordHadToBeBrokenForWantOfRoom) {
    EXPECT_FALSE(Arrange("Bears are bold", {100, 0}).cutsWord);
    EXPECT_FALSE(Arrange("森林里的熊。变大胆了", {105, 0}).cutsWord) << "a line may end between two ideographs";
    EXPECT_FALSE(Arrange("デイリー<wbr>マフィン", {125, 0}).cutsWord);
    // Six letters take 120 of the 125, yet the small ィ may not begin a line, so the break falls
    // one letter earlier.
    EXPECT_THAT(Lines("デイリーマフィン", 125), ElementsAre("デイリーマ", "フィン")) << "as a last resort";
    EXPECT_TRUE(Arrange("デイリーマフィン", {125, 0}).cutsWord);
    EXPECT_TRUE(Arrange("Personalizar", {100, 0}).cutsWord);
    EXPECT_TRUE(Arrange("A Próximamente", {100, 0}).cutsWord) << "the long word on the second line";
    const TextStyle shrinking{.fontSize = 20, .minFontSize = 12};
    EXPECT_FALSE(Arrange("Personalizar", {100, 0}, shrinking).cutsWord) << "it shrinks rather than break";
    // Seven letters at 20 need 140. In a width of 126 they fit at about 18, well above the minimum
    // of 12, so the word stays on one line.
    const TextLayout gift = Arrange("ギフトボックス", {126, 0}, shrinking);
    EXPECT_FALSE(gift.cutsWord);
    EXPECT_EQ(gift.lines.size(), 1);
    EXPECT_LT(gift.fontSize, 20);
}

// Japanese writes kana among its kanji, so a short run of kanji is one word; Chinese breaks between any two.
TEST_F(TextBlockTest, AShortKanjiCompoundInJapaneseStaysWholeAsAKatakanaWordDoes) {
    EXPECT_THAT(Lines("初回の経験値", 85), ElementsAre("初回の", "経験値"));
    EXPECT_TRUE(Arrange("経験値の", {45, 0}).cutsWord) << "as a last resort";
    // Three kanji at 20 need 60. They fit into 50 at about 16, which the minimum of 14 still
    // allows.
    const TextLayout shrunk = Arrange("の経験値", {50, 0}, {.fontSize = 20, .minFontSize = 14});
    EXPECT_FALSE(shrunk.cutsWord) << "it shrinks rather than break";
    EXPECT_LT(shrunk.fontSize, 20);
    EXPECT_THAT(Lines("にお客様限定特別割引", 110), ElementsAre("にお客様限", "定特別割引"))
        << "a run longer than a compound breaks as Unicode lets it";
    // Two of the four ideographs fit on a line, and a break between them cuts no word because the
    // text has no kana.
    EXPECT_FALSE(Arrange("变大胆了", {45, 0}).cutsWord) << "Chinese, without kana";
}

TEST_F(TextBlockTest, EveryFontCoversAllSevenLanguagesWithItsOwnIdeographs) {
    std::set<unsigned> forms;
    for (const char* name : {"fonts/Chinese", "fonts/Japanese", "fonts/Korean"}) {
        block.Set("骨直ãçñ¿¡×…★熊くマ곰", {}, *Assets::Load<Font>(name));
        // Index 0 is the glyph that a font shows for a character it lacks.
        for (const auto& glyph : block.Shaped().glyphs) EXPECT_NE(glyph.index, 0) << name << " letter " << glyph.letter;
        // The second glyph belongs to 直, one code point that Chinese and Japanese fonts draw
        // differently. Two distinct indices show that the three fonts don't all share one form.
        forms.insert(block.Shaped().glyphs.at(1).index);
    }
    EXPECT_GE(forms.size(), 2);
}

TEST_F(TextBlockTest, ShrinksNoMoreThanItMustAndSaysWhenThatIsNotEnough) {
    const TextStyle style{.fontSize = 30, .minFontSize = 12};
    EXPECT_EQ(Arrange("Play", {120, 40}, style).fontSize, 30);

    const TextLayout shrunk = Arrange("Configurações", {120, 80}, style);
    EXPECT_EQ(shrunk.lines.size(), 1);
    // The box has height for more lines, but the single word can't wrap, so its width decides.
    // Ending between 116 and 120 shows that it shrank no further than needed.
    EXPECT_NEAR(shrunk.size.x, 118, 2);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout crowded = Arrange("Far too many words for such a very small box", {60, 20}, style);
    // The size stops at the minimum, and the text that still doesn't fit is reported as
    // overflowing.
    EXPECT_EQ(crowded.fontSize, 12);
    EXPECT_TRUE(crowded.overflows);
}

TEST_F(TextBlockTest, FitsTheBoxThatItPrefers) {
    Arrange("Where something has turned the <size=150%>bears</size> bold", {}, {.fontSize = 23, .minFontSize = 10});
    for (const float width : {0.0f, 150.0f}) {
        // The preferred size goes back in as the box. A box slightly too small would make the text
        // shrink, since the style allows sizes down to 10. Width 0 sets no limit and gives one
        // line, 150 makes the text wrap.
        const TextLayout& layout = block.Layout(block.PreferredSize(width));
        EXPECT_EQ(layout.fontSize, 23);
        EXPECT_EQ(layout.lines.size() > 1, width > 0);
    }
}

TEST_F(TextBlockTest, ALineOfNoHeightPutsANameAndItsValueSideBySide) {
    const TextLayout& layout = Arrange(
        "<align=\"left\">A<line-height=0>\n <align=\"right\">1<line-height=100%>\n"
        "<line-height=0>\n<align=\"left\">B\n <align=\"right\">2<line-height=100%>\n",
        {200, 100});
    // Origins are indexed by letter, with newlines and spaces counted and tags left out: A is 0,
    // its newline 1, the space 2 and "1" is 3.
    const Vec2 a = layout.origins[0], one = layout.origins[3], b = layout.origins[6], two = layout.origins[9];
    EXPECT_EQ(a.y, one.y);
    EXPECT_EQ(b.y, two.y);
    EXPECT_FLOAT_EQ(a.y - b.y, 25);
    EXPECT_EQ(b.x, 0);
    // Letter 4 is the newline after "1", so its origin marks where the right-aligned value ends.
    EXPECT_NEAR(layout.origins[4].x, 200, 0.01f);
    // Two rows of 25 remain, because the lines of height 0 add nothing.
    EXPECT_FLOAT_EQ(layout.size.y, 50);
}

TEST_F(TextBlockTest, TabsLineUpAColumnHoweverManyThereAre) {
    const TextLayout& layout = Arrange("LEVEL\t1\nDMG\t\t2\nAMMO\t\t3", {});
    EXPECT_GT(layout.origins[6].x, layout.origins[5].x);
    // Letters 6, 13 and 21 are the digits 1, 2 and 3, which follow one tab, two tabs and two tabs.
    EXPECT_NEAR(layout.origins[13].x, layout.origins[6].x, 0.01f);
    EXPECT_NEAR(layout.origins[21].x, layout.origins[6].x, 0.01f);
}

TEST_F(TextBlockTest, DrawsColoursOverOutlinesAndRevealsLetterByLetter) {
    TextPaint paint{.outline = 6, .outlineColor = green};
    EXPECT_EQ(Stripes(Draw(" I <color=#ff0000>I", paint)), ".gwg.grg.");
    paint.visibleLetters = 3;
    EXPECT_EQ(Stripes(Draw(" I <color=#ff0000>I", paint)), ".gwg.");
    const Color coin = Draw("<sprite=1>", {}).At(65, 62);
    EXPECT_GT(coin.r, coin.b + 0.3f);
}

TEST_F(TextBlockTest, StillDrawsAfterTheAtlasHasFilledUp) {
    const Bitmap before = Draw("I I", {});
    const FontFace& face = Font::Default().FaceFor(U'熊');
    // 250 large glyphs crowd the atlas between two drawings of the same text.
    for (unsigned glyph = 10000; glyph < 10250; ++glyph) GlyphAtlas::Instance().Get({&face, glyph, 256});
    EXPECT_EQ(Stripes(Draw("I I", {})), ".w.w.");
    EXPECT_EQ(Stripes(before), ".w.w.");
}

TEST_F(TextBlockTest, SurvivesAnyJumbleOfMarkupAndBytes) {
    // The pieces include unfinished tags, sizes and sprite numbers out of range, a byte that UTF-8
    // never uses, a lead byte without its followers, and joining marks that may end up with
    // nothing to join.
    const char* const pieces[] = {"<",
                                  ">",
                                  "</b>",
                                  "<size=0>",
                                  "<size=9e9>",
                                  "<sprite=-1>",
                                  "<sprite=99>",
                                  "\t",
                                  "\n",
                                  " ",
                                  "<line-height=-5>",
                                  "\xFF",
                                  "\xE7",
                                  "e\u0301",
                                  "\u200D",
                                  "🐻",
                                  "곰",
                                  "a",
                                  "\r"};
    // The default seed is fixed, so a failing round comes back when the same build runs again.
    std::minstd_rand random;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int count = random() % 12; count > 0; --count) text += pieces[random() % std::size(pieces)];
        const TextLayout& layout = Arrange(text, Vec2(random() % 80, random() % 80), {.minFontSize = 8});
        // There is one origin more than there are letters, for the end of the text, so back()
        // below is valid even for an empty text.
        ASSERT_EQ(layout.origins.size(), block.Shaped().letters.size() + 1) << text;
        // One infinite or NaN part makes the whole sum non-finite, so a single check covers the
        // three values.
        ASSERT_TRUE(std::isfinite(layout.size.x + layout.size.y + layout.origins.back().x)) << text;
        // Draw sets the shared block anew at size 100, so the checks on the layout come before it.
        Draw(text, {.outline = 1});
    }
}

}  // namespace
