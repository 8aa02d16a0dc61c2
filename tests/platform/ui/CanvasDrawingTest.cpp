/*
 * Renders canvases to screenshots and compares chosen pixels, or reads back positions, to check
 * fills, masks, transparency, drawing order and canvases placed in the world. Each test builds its
 * scene from markup, lets the game render or step, and then samples points worked out from a
 * screen of 1280 by 720. Pixel rows count from the top, while positions in the markup grow upward.
 */
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"
#include "support/Pixels.h"

using CanvasDrawing = UiFixture;

// Elements overlap a blue ground on purpose, so a sample tells which effect applied at that point.
// Later siblings cover earlier ones unless a nested canvas overrides the order.
TEST_F(CanvasDrawing, FillsMasksGroupsAndOrdersShowInThePicture) {
    Show(R"(<Image name="Ground" anchor="stretch" color="#0000ff" />
            <Image name="Bar" anchor="top-left" size="100" color="#ff0000" fillAmount="0.3" />
            <Image name="Clock" anchor="top-left" position="100 0" size="100" color="#ff0000" fillAmount="0.25"
                   fillFrom="clockwise" />
            <Image name="Hole" anchor="top-left" position="200 0" size="100" sprite="art/ui/frames/circle">
              <Mask shaped="true" /><Image name="Inside" size="200" color="#00ff00" />
            </Image>
            <Panel name="Half" anchor="top-left" position="400 0" size="100">
              <CanvasGroup alpha="0.5" /><Mask /><Image name="Faded" size="200" color="#ff0000"><CanvasGroup alpha="0.5" /></Image>
            </Panel>
            <Image name="Raised" size="50" color="#00ff00"><Canvas overrideSorting="true" sortingOrder="1" /></Image>
            <Image name="Later" size="100" color="#ff0000" />)");
    const Bitmap picture = game.Screenshot("canvas drawing");
    // The bar is filled to x 30, so 20 is red and 40 is blue. The clock's quarter covers the upper
    // right of 100 to 200. The circle masks its child at its corner (204, 4), and the plain mask
    // cuts the faded image off at x 500.
    const std::tuple<int, int, Color> samples[] = {{20, 50, red},
                                                   {40, 50, blue},
                                                   {175, 25, red},
                                                   {125, 25, blue},
                                                   {175, 75, blue},
                                                   {250, 50, green},
                                                   {204, 4, blue},
                                                   {510, 50, blue},
                                                   {640, 360, green},
                                                   {680, 360, red},
                                                   {450, 50, Color{0.25f, 0, 0.75f, 1}}};
    for (const auto& [x, y, color] : samples) EXPECT_THAT(picture.At(x, y), LooksLike(color)) << x << " " << y;
}

TEST_F(CanvasDrawing, ModelsTakeTheirPlaceAmongElementsAndBarsStandInTheWorld) {
    game.SpawnXml(R"(<Object name="World">
                       <Camera name="Camera" position="0 0 -10" background="#000000" />
                       <WorldCanvas name="Bar" position="-5 0" rotation="0 180 0" size="144 20">
                         <Image name="Fill" anchor="stretch" color="#ff0000" fillAmount="0.5" />
                       </WorldCanvas>
                     </Object>)");
    // The model stands between two images in sibling order: it must cover the first and be covered
    // by the last.
    Show(R"(<Image name="Behind" size="200" color="#0000ff" />
            <SpriteRenderer name="Model" sprite="art/ui/frames/circle" color="#00ff00" scale="72" />
            <Image name="Before" size="20" color="#ff0000" />)");
    const Bitmap picture = game.Screenshot("models in canvases");
    // Moving right from the centre, the samples leave the small red image, then the green circle,
    // and end on the blue image, which reaches x 740. The filled half of the world bar shows at
    // 220, and the camera's black background at 300.
    const std::tuple<int, Color> samples[] = {{640, red}, {690, green}, {730, blue}, {220, red}, {300, Color::Black()}};
    for (const auto& [x, color] : samples) EXPECT_THAT(picture.At(x, 360), LooksLike(color)) << x;
}

TEST_F(CanvasDrawing, AWorldCanvasThatKeepsOnScreenSlidesInFromEitherEdgeAndBackHome) {
    const Ref<SceneObject> world = game.SpawnXml(R"(<Object name="World">
                       <Camera name="Camera" position="0 0 -10" background="#000000" />
                       <Object name="Walker">
                         <WorldCanvas name="Bubble" position="0 2 0" size="288 72" keepOnScreen="true">
                           <Image name="Fill" anchor="stretch" color="#ff0000" />
                         </WorldCanvas>
                       </Object>
                     </Object>)");
    SceneObject& walker = world->At("Walker");
    const Ref<Camera> camera = world->At("Camera").GetComponent<Camera>();
    // Reads the bubble's position anew on each call, so it is called after the step that lets the
    // canvas slide. A width of 288 is 4 world units, which puts the edges 2 to either side of the
    // centre.
    const auto edges = [&] {
        const Vec3 at = world->At("Walker/Bubble").Position();
        return std::pair{camera->WorldToViewport(at - Vec3(2, 0, 0)).x, camera->WorldToViewport(at + Vec3(2, 0, 0)).x};
    };
    for (const float x : {-40.f, 40.f}) {
        walker.SetPosition({x, 0, 0});
        game.Step();
        const auto [left, right] = edges();
        // The viewport runs from 0 to 1 across the screen. A walker far to the left brings the
        // bubble's left edge to 0, one far to the right brings its right edge to 1.
        EXPECT_NEAR(x < 0 ? left : right, x < 0 ? 0 : 1, 0.01) << x;
        EXPECT_EQ(world->At("Walker/Bubble").Position().y, 2) << "it slides along x alone";
    }
    walker.SetPosition({0, 0, 0});
    game.Step();
    // An exact match shows that the earlier sliding leaves no offset behind.
    EXPECT_EQ(world->At("Walker/Bubble").Position(), Vec3(0, 2, 0)) << "back over its owner when there is room";
}

TEST_F(CanvasDrawing, AnImageThatKeepsItsAspectFitsInsideItsBoxUndistorted) {
    Show(R"(<Image name="Ground" anchor="stretch" color="#0000ff" />
            <Image name="Kept" size="400 100" sprite="art/ui/frames/panel" color="#ff0000" keepAspect="true" />
            <Image name="Stretched" size="400 100" position="0 200" sprite="art/ui/frames/panel" color="#ff0000" />)");
    const Bitmap picture = game.Screenshot("kept aspect");
    const Vec2 panel = The<Image>("Kept").GetSprite()->Size();
    // The height of 100 limits the image, so its width follows from the sprite's proportions: a
    // square sprite would be 100 wide and reach 50 from the centre.
    const float keptHalfWidth = panel.x * 100 / panel.y / 2;
    // The sample lies 10 beyond the kept image and must still fall inside the box, which reaches
    // 200 from the centre. Otherwise the stretched image would not be red there.
    ASSERT_LT(keptHalfWidth, 180) << "The test needs a sprite much narrower than its box";
    // Bitmaps count rows from the top: the kept image is at the screen's middle, the stretched one 200 above.
    EXPECT_THAT(picture.At(640, 360), LooksLike(red));
    EXPECT_THAT(picture.At(640 + keptHalfWidth + 10, 360), LooksLike(blue));
    EXPECT_THAT(picture.At(640 + keptHalfWidth + 10, 160), LooksLike(red));
}
