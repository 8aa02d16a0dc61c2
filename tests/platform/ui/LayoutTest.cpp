/*
 * Lays out elements from markup and compares their boxes with numbers worked out by hand. Boxes
 * are given as left, bottom, width and height in screen pixels with y upward, on a screen that
 * starts at 1280 by 720. Changes are made through transforms, tweens or the screen size, usually
 * followed by a step or run so that the layout can catch up.
 */
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/layout/Column.h"

using testing::ElementsAre;
using Layout = UiFixture;

TEST_F(Layout, AnchorsFollowTheScreensShape) {
    Show(R"(<Image name="Corner" anchor="top-right" margin="20" size="100 50" />
            <Image name="Strip" anchor="stretch-bottom" margin="10 0" size="999 40" position="0 5" />)");
    // 1280 less the margin of 20 and the width of 100 is 1160, and 720 less 20 and 50 is 650.
    EXPECT_THAT(Box("Corner"), ElementsAre(1160, 650, 100, 50));
    // Stretching replaces the written width of 999 by 1280 less a margin of 10 on each side.
    EXPECT_THAT(Box("Strip"), ElementsAre(10, 5, 1260, 40));

    Screen::SetSize({1680, 720});
    game.Step();
    EXPECT_THAT(Box("Corner"), ElementsAre(1560, 650, 100, 50));

    Screen::SetSize({640, 480});
    game.Step();
    // The canvas is now drawn at half scale, so size and margin halve on the screen: 640 - 10 - 50
    // is 580. The strip below keeps its size in canvas units.
    EXPECT_THAT(Box("Corner"), ElementsAre(580, 445, 50, 25));
    EXPECT_EQ(The("Strip").Size(), Vec2(1260, 40));
}

TEST_F(Layout, PositionsAgreeWhicheverIsWrittenAndAcrossParents) {
    Show(
        R"(<Image name="Left" anchor="left" size="200"><Image name="Dot" anchor="top" size="10" active="false" /></Image>
            <Image name="Right" anchor="right" size="400" />)");
    RectTransform& dot = The("Dot");
    // Left spans y 260 to 460 and Dot hangs from the middle of its top edge, which holds although
    // Dot is inactive.
    EXPECT_EQ(dot.Self().Position(), Vec3(100, 460, 0));
    dot.Self().SetPosition({130, 400, 0});
    EXPECT_EQ(dot.AnchoredPosition(), Vec2(30, -60));

    dot.Self().SetParent(The("Right").Self(), Keep::localPose);
    // Keeping the local pose keeps the offset (30, -60), now measured from (1080, 560), the top
    // middle of Right.
    EXPECT_EQ(dot.Self().Position(), Vec3(1110, 500, 0));
    dot.Self().SetParent(The("Left").Self(), Keep::worldPose);
    EXPECT_EQ(dot.Self().Position(), Vec3(1110, 500, 0));
    EXPECT_EQ(Spawn(Ref(dot), The("Right").Self())->AnchoredPosition(), dot.AnchoredPosition());

    The("Left").Self().SetLocalAngles({0, 0, 90});
    The("Left").Self().SetLocalScale(Vec3(2));
    // The point lies 20 above the pivot at (0, 360). Undoing the turn of 90 degrees and the scale
    // of 2 makes that (10, 0).
    EXPECT_LT(glm::distance(The("Left").ScreenToLocal({0, 380}), Vec2(10, 0)), 0.01f);
}

TEST_F(Layout, RowsShareWhatIsLeftAndGridsWrap) {
    Show(R"(<Row name="Row" anchor="bottom-left" size="500 100" gap="10" padding="20">
              <Image name="Fixed" size="50 20" /><Image name="One" size="fill" />
              <Image name="Off" size="50" active="false" /><Image name="Two" size="fill 40" grow="2" />
            </Row>
            <Grid name="Grid" anchor="top-left" width="250" cell="100 50" gap="10" align="top-left">
              <Image name="A" /><Image name="B" /><Image name="C" />
            </Grid>)");
    EXPECT_THAT(Box("Fixed"), ElementsAre(20, 40, 50, 20));
    // Padding, the fixed 50 and two gaps leave 390 of the 500, shared 1 to 2 as 130 and 260. The
    // inactive image takes neither room nor a gap.
    EXPECT_THAT(Box("One"), ElementsAre(80, 20, 130, 60));
    EXPECT_THAT(Box("Two"), ElementsAre(220, 30, 260, 40));
    // Two cells and a gap take 210 of the 250, so the third cell wraps below: 720 - 50 - 10 - 50
    // is 610.
    EXPECT_THAT(Box("C"), ElementsAre(0, 610, 100, 50));
    EXPECT_EQ(The("Grid").Height(), 110);
}

TEST_F(Layout, NestedGroupsFollowTheirContentUntilSwitchedOff) {
    Show(R"(<Column name="Outer" anchor="top-left" gap="10">
              <Column name="Inner"><Image name="Entry" size="80 30" /></Column>
              <Image name="Last" height="20" />
            </Column>)");
    const auto copy = Spawn(Ref(The("Entry")), The("Inner").Self());
    // Two entries of 30, the gap of 10 and Last's 20 make 90.
    EXPECT_EQ(The("Outer").Size(), Vec2(80, 90));

    Tweens::Resize(*copy, Vec2(120, 100), 0.1f);
    The("Entry").Self().Destroy();
    game.Run(0.2);
    EXPECT_THAT(Box("Last"), ElementsAre(0, 590, 120, 20));

    The("Last").Self().SetSiblingIndex(0);
    EXPECT_THAT(Box("Last"), ElementsAre(0, 700, 120, 20));

    The<Column>("Outer").SetEnabled(false);
    The("Last").Self().SetActive(false);
    game.Step();
    // With the column switched off, hiding Last no longer pulls Inner up to 620.
    EXPECT_THAT(Box("Inner"), ElementsAre(0, 590, 120, 100));
}

TEST_F(Layout, AHiddenListCanBeRebuiltAtOnce) {
    Show(R"(<Column name="List" active="false" gap="4"><Image name="Entry" size="80 30" /></Column>)");
    Spawn(Ref(The("Entry")), The("List").Self());
    The("List").RebuildLayout();
    // No step runs first, so the explicit rebuild alone must yield 30 + 4 + 30.
    EXPECT_EQ(The("List").Size(), Vec2(80, 64));
}

TEST_F(Layout, AMorphCrossesFromAFixedSizeToAStretchedOne) {
    Show(
        R"(<Image name="Frame" anchor="bottom-left" size="100" /><Image name="Goal" anchor="stretch" margin="100" />)");
    Tweens::Morph(The("Frame"), The("Goal"), 1).SetEase(Ease::linear);
    game.Run(0.5);
    // Halfway from 100 to 1080 is 590. The tolerance allows for the length of a frame.
    EXPECT_NEAR(The("Frame").Width(), 590, 20);
    game.Run(0.6);
    Screen::SetSize({1680, 720});
    game.Step();
    // The frame follows the new screen width, so the morph handed over the stretching and not just
    // the final size.
    EXPECT_THAT(Box("Frame"), ElementsAre(100, 100, 1480, 520));
}

TEST_F(Layout, ACanvasMovedAmongThePersistentObjectsStillCoversTheScreen) {
    Show(R"(<Image name="Strip" anchor="stretch-bottom" margin="10 0" height="40" />)");
    canvas->MakePersistent();
    game.Step();
    EXPECT_THAT(Box("Strip"), ElementsAre(10, 0, 1260, 40));
}
