/*
 * Draws a label over a canvas for a single frame and counts coloured pixels in the screenshots.
 * The count is taken where the text must be and again where it must not be.
 */
#include "platform/ui/ScreenLabels.h"
#include "platform/ui/UiFixture.h"
#include "support/Pixels.h"

namespace {

/// How many pixels of the area have the colour.
int CountOf(const Bitmap& picture, Rect area, Color color) {
    int count = 0;
    for (int y = area.min.y; y < area.max.y; ++y) {
        // The matcher's yes or no adds 1 or 0. The far edges of the area are left out, so
        // neighbouring areas share no pixels.
        for (int x = area.min.x; x < area.max.x; ++x) count += testing::Matches(LooksLike(color))(picture.At(x, y));
    }
    return count;
}

}  // namespace

using ScreenLabelsTest = UiFixture;

TEST_F(ScreenLabelsTest, ShowOverTheCanvasesForTheFrameThatAskedForThem) {
    Show(R"(<Image name="Cover" anchor="stretch" color="#0000ff" />)");
    const float top = Screen::Size().y;
    // The box is given with y upward, so the top 60 units here are rows 0 to 59 of the picture.
    ScreenLabels::Show(
        {.box = {{0, top - 60}, {Screen::Size().x, top}}, .text = "MMMM <b>", .color = red, .fontSize = 48});
    const Bitmap labelled = game.Screenshot("screen label");
    // Bitmaps count rows from the top.
    EXPECT_GT(CountOf(labelled, {{0, 0}, {300, 60}}, red), 200);
    EXPECT_EQ(CountOf(labelled, {{0, 60}, {300, 200}}, red), 0);
    EXPECT_THAT(labelled.At(600, 30), LooksLike(blue)) << "The text ends well before the middle";

    // Nothing asks for the label again, so this step ends it.
    game.Step();
    EXPECT_TRUE(ScreenLabels::Shown().empty());
    EXPECT_EQ(CountOf(game.Screenshot("screen label gone"), {{0, 0}, {300, 60}}, red), 0);
}
