/*
 * Places sprites, lines, decals and groups in the world, captures the picture and looks up the
 * colour at a world position. The lookup goes through the camera's own conversion, so a wrong
 * conversion and a wrong picture both show up as a wrong colour. The camera is tilted down by 30
 * degrees and stands 20 units from the origin, which appears at the middle of the screen.
 */
#include "platform/render/Batcher.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Game.h"
#include "support/Pixels.h"

namespace {

/// A camera that looks down at the origin, at 72 pixels to the unit.
class WorldDrawing : public BareGameTest {
protected:
    /// A sprite one unit square.
    static std::string Square(const std::string& attributes) {
        return fmt::format(R"(<SpriteRenderer name="Square" sprite="art/tests/plain shapes/white" {}/>)", attributes);
    }

    Ref<SceneObject> Show(const std::string& children) {
        return game.SpawnXml(R"(<Object name="Figure">)" + children + "</Object>");
    }

    // Screen points count y upwards and bitmap rows downwards, hence the subtraction. The place
    // must be on the screen.
    Color ColorAt(const Bitmap& picture, Vec3 place) const {
        const Vec3 point = camera->WorldToScreen(place);
        return picture.At(point.x, picture.height - point.y);
    }
    // Captures afresh on each call, so it sees changes made since the last; use the other form to
    // read several places of one picture.
    Color ColorAt(Vec3 place) { return ColorAt(Application::Capture(), place); }

    Ref<Camera> camera =
        game.SpawnXml(R"(<Camera name="Camera" position="0 10 -17.3205" rotation="30 0 0" background="#000"/>)")
            ->GetComponent<Camera>();
};

TEST_F(WorldDrawing, ATiltKeepsUprightThingsTheirHeightAndRaisesWhatIsFarther) {
    EXPECT_NEAR(camera->WorldToScreen({0, 0, 0}).y, 360, 0.1f);
    // An upright length of 2 takes its full 144 pixels; a plain tilted view would shorten it by
    // the cosine of 30 degrees, to about 125.
    EXPECT_NEAR(camera->WorldToScreen({0, 2, 0}).y, 360 + 144, 0.1f);
    EXPECT_NEAR(camera->WorldToScreen({0, 0, 2}).y, 360 + 144 * std::tan(glm::radians(30.0f)), 0.1f);
    EXPECT_NEAR(camera->WorldToViewport({5 * camera->Aspect(), 0, 0}).x, 1, 1e-4f);
}

TEST_F(WorldDrawing, ConversionsAgreeWithThePictureInBothProjections) {
    const Vec3 place(3, 1, 4);
    Show(Square(R"(position="3 1 4" scale="0.2" color="#f00")"));
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        EXPECT_THAT(ColorAt(place), LooksLike(red));
        // The square reaches 0.1 from its middle, so 0.15 above it the background must show.
        EXPECT_THAT(ColorAt(place + Vec3(0, 0.15f, 0)), LooksLike(Color::Black()));
        EXPECT_LT(glm::distance(camera->ScreenToWorld(camera->WorldToScreen(place)), place), 1e-3f);
    }
}

TEST_F(WorldDrawing, SortsByLayerThenOrderThenDepthThenHierarchy) {
    // In each pair the front one wins by a single rule while the rules after it favour the back
    // one: a nearer place, a higher order, or being the later child.
    const std::pair<const char*, const char*> frontAndBack[] = {
        {R"(sortingLayer="effects" order="-5")", R"(order="5" position="0 0 -0.1")"},
        {R"(order="1")", R"(position="0 0 -0.1")"},
        {R"(position="0 0 -0.1")", R"(position="0 0.3 0")"},
    };
    for (const auto& [front, back] : frontAndBack) {
        const auto figure = Show(Square(fmt::format(R"(color="#f00" {})", front)) + Square(back));
        EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(red)) << front;
        figure->DestroyNow();
    }
    Show(Square("") + Square(R"(color="#00f")"));
    EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(blue));
}

// The half turn puts the arm 0.001 behind the large square, and by plain depth it would vanish. It
// stays in front, mirrored, so red takes the place of blue. The green square has a lower order
// than the parts yet covers them, since their order counts only within the group.
TEST_F(WorldDrawing, AGroupKeepsItsPartsInOrderWhenItTurnsAndSortsAsOne) {
    const auto figure = Show(R"(<SortingGroup/>
        <SpriteRenderer name="Arm" sprite="art/tests/plain shapes/flag" position="0 0 -0.001" order="9"/>)" +
                             Square(R"(scale="4" order="9")"));
    EXPECT_THAT(ColorAt({0.25f, 0.5f, 0}), LooksLike(blue));
    figure->SetAngles({0, 180, 0});
    EXPECT_THAT(ColorAt({0.25f, 0.5f, 0}), LooksLike(red));

    Show(Square(R"(color="#0f0" position="0 0.5 -0.1")"));
    EXPECT_THAT(ColorAt({0.25f, 0.5f, 0}), LooksLike(green));
}

TEST_F(WorldDrawing, AGroupFlashesItsPartsButNotItsShadow) {
    const auto figure = Show(R"(<SortingGroup emission="#fff"/>)" + Square(R"(color="#f00" position="0 3")") +
                             R"(<GroundDecal name="Shadow" sprite="art/tests/plain shapes/white" color="#00f"/>)");
    // Raising the figure by 1 lifts the square to 4, while the shadow stays on the ground, unlit
    // and half a unit to each side.
    figure->SetPosition({0, 1, 0});
    const Bitmap picture = Application::Capture();
    EXPECT_THAT(ColorAt(picture, {0, 4, 0}), LooksLike(Color::White()));
    EXPECT_THAT(ColorAt(picture, {0, 0, 0.45f}), LooksLike(blue));
    EXPECT_THAT(ColorAt(picture, {0, 0, 0.55f}), LooksLike(Color::Black()));
}

TEST_F(WorldDrawing, LeavesOutWhatIsHiddenCulledOrOffScreen) {
    Show(Square(R"(active="false")") + Square(R"(enabled="false")") + Square(R"(position="30 0")"));
    Show(Square(""))->Child(0).SetLayer({1});
    camera->SetCullingMask(LayerMask::Of({0}));
    const int callsBefore = Batcher::Instance().DrawCalls();
    EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(Color::Black()));
    // It is not enough that the picture is black: what is left out must not cost a draw call
    // either.
    EXPECT_EQ(Batcher::Instance().DrawCalls(), callsBefore);
}

TEST_F(WorldDrawing, BoundsFollowPivotFlipSizeAndScale) {
    const auto flag = game.SpawnXml(R"(<SpriteRenderer name="Flag" sprite="art/tests/plain shapes/flag" position="10 0"
                                       scale="2" size="3 1" tiled="true" flipY="true"/>)");
    // Size times scale is 6 by 2. The pivot at the foot's middle gives 7 to 13 across, and the
    // flip hangs the sprite below it. Each tile is 2 wide, red from 7 to 8 and blue from 8 to 9.
    EXPECT_EQ(flag->GetComponent<SpriteRenderer>()->Bounds(), (Rect{{7, -2}, {13, 0}}));
    EXPECT_THAT(ColorAt({7.5f, -1, 0}), LooksLike(red));
    EXPECT_THAT(ColorAt({8.5f, -1, 0}), LooksLike(blue));
}

TEST_F(WorldDrawing, ALineHasItsWidthWhicheverWayItRuns) {
    const auto line = game.SpawnXml(R"(<LineRenderer name="Line" position="1 0" width="0.5" color="#f00"/>)");
    line->GetComponent<LineRenderer>()->SetPoint(1, {0, 0, 4});
    // At half the width, 0.25, the edge is at x 1.25, although the line runs into the depth.
    EXPECT_THAT(ColorAt({1.2f, 0, 3.8f}), LooksLike(red));
    EXPECT_THAT(ColorAt({1.3f, 0, 3.8f}), LooksLike(Color::Black()));
}

TEST_F(WorldDrawing, AFarAwayCameraDrawsWhatItCarriesIntoItsTextureExactly) {
    // At 1e7 neighbouring floats are a whole unit apart, so the child's 0.2 and 0.4 would be lost
    // if they were added to the camera's position.
    const auto preview =
        game.SpawnXml(R"(<Camera name="Preview" size="1" targetSize="100 50" position="-1e7 -1e7 -1e7">)" +
                      Square(R"(color="#f00" position="0.2 0.4 1")") + "</Camera>");
    EXPECT_EQ(Camera::Main(), camera);
    Application::Capture();
    const Bitmap picture = preview->GetComponent<Camera>()->Target()->Pixels();
    // A unit is 25 pixels, so the square covers columns 42.5 to 67.5 and rows 2.5 to 27.5.
    EXPECT_THAT(picture.At(43, 3), LooksLike(red));
    EXPECT_THAT(picture.At(41, 3), LooksLike(Color::Clear()));
    EXPECT_THAT(picture.At(43, 29), LooksLike(Color::Clear()));
}

TEST_F(WorldDrawing, ALowQualityShowsTheSamePictureOnALargeScreen) {
    Screen::SetSize({1920, 1080});
    Screen::SetQuality(0);
    Show(Square(R"(position="4 3" color="#f00")"));
    EXPECT_THAT(ColorAt({4, 3, 0}), LooksLike(red));
    // The mirrored place must stay empty, which a picture turned upside down would not pass.
    EXPECT_THAT(ColorAt({4, -3, 0}), LooksLike(Color::Black()));
}

TEST_F(WorldDrawing, ATreeInACanvasTakesItsClipAndAlpha) {
    // One unit is one pixel here, so the square fills the target and the clip alone decides where
    // it ends.
    const auto model = Show(Square(R"(position="50 50" scale="100" color="#f00")"));
    RenderTexture target(100, 100);
    Batcher& batcher = Batcher::Instance();
    batcher.Begin(&target, Color::Black());
    batcher.PushClip({{0, 0}, {50, 100}});
    batcher.SetGroupTint(Color::White().WithAlpha(0.5f));
    DrawList::DrawTree(batcher, *model);
    batcher.End();
    EXPECT_THAT(target.Pixels().At(40, 50), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(target.Pixels().At(60, 50), LooksLike(Color::Black()));
}

}  // namespace
