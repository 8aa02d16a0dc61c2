/*
 * Draws small scenes into an offscreen target of 100 by 100 pixels and compares the pixels that
 * come back, along with the number of draw calls spent. The tests share one batcher, whose call
 * counter runs on from test to test, so they compare it with its value before drawing. Drawing
 * coordinates count y upwards while the rows of a bitmap count downwards from the top, so what is
 * drawn at y 5 is read near row 95. Sprites come from the atlas by name, and a null texture fills
 * an area with plain colour.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Random.h"
#include "platform/render/Batcher.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "support/Pixels.h"

namespace {

constexpr int side = 100;
constexpr Rect whole{{0, 0}, {side, side}};

// The result of the search is used unchecked, so the name must exist; the test of a missing shape
// asks the atlas itself.
const Sprite& Shape(const std::string& name) {
    return *SpriteAtlas::Find("art/tests/plain shapes/" + name);
}

// The batch has to be ended before the pixels are read. The target goes away on return, and the
// bitmap is what remains of the picture.
Bitmap Draw(const std::function<void(Batcher&)>& draw) {
    RenderTexture target(side, side);
    Batcher& batcher = Batcher::Instance();
    batcher.Begin(&target, Color::Black());
    draw(batcher);
    batcher.End();
    return target.Pixels();
}

TEST(SpriteAtlas, KnowsFramesPivotsAndBordersWithoutAGraphicsDevice) {
    // An earlier test in the same process may have opened the device already, so the check is that
    // its state has not changed, not that it is closed.
    const bool wasOpen = GraphicsDevice::IsOpen();
    EXPECT_EQ(Shape("flag").WorldRect(), (Rect{{-0.5f, 0}, {0.5f, 1}}));
    EXPECT_EQ(Shape("corner").Layout().content, (Rect{{0, 29.5f}, {10.5f, 40}}));
    EXPECT_EQ(Shape("panel").Size(), Vec2(30));
    EXPECT_EQ(Shape("panel").Border(), (SpriteBorder{10, 10, 10, 10}));
    EXPECT_NEAR(Shape("disc").Size().x, 40, 1) << "a drawing may reach beyond the viewBox";
    EXPECT_FALSE(SpriteAtlas::Find("art/tests/plain shapes/missing"));
    EXPECT_EQ(GraphicsDevice::IsOpen(), wasOpen);
}

TEST(SpriteAtlas, ReleasedPagesComeBackWhenDrawn) {
    const auto drawFlag = [](Batcher& batcher) { batcher.DrawSprite(Shape("flag"), whole); };
    // The first draw brings the page to the device, so that there is something to release.
    Draw(drawFlag);
    SpriteAtlas::ReleasePages();
    EXPECT_FALSE(Shape("flag").GetTexture()->IsOnDevice());
    EXPECT_THAT(Draw(drawFlag).At(10, 50), LooksLike(red));
}

// The trimmed content takes 10.5 of the frame's 40, which is 26.25 of 100 pixels. So 22 lies
// inside it and 28 outside, and the top left pixel shows that the trimming did not shift it.
TEST(Batcher, PlacesTrimmedSpritesUprightInTheirFrame) {
    const Bitmap picture = Draw([](Batcher& batcher) { batcher.DrawSprite(Shape("corner"), whole); });
    EXPECT_THAT(picture.At(0, 0), LooksLike(green));
    EXPECT_THAT(picture.At(22, 22), LooksLike(green));
    EXPECT_THAT(picture.At(28, 22), LooksLike(Color::Black()));
    EXPECT_THAT(picture.At(22, 28), LooksLike(Color::Black()));
}

TEST(Batcher, SlicesKeepTheirBordersAndTilesShowNoSeams) {
    // At scale 1 the borders stay 10 pixels wide. Stretched with the panel they would be 33, and
    // the pixel at 14, 14 would still be red.
    const Bitmap sliced = Draw([](Batcher& batcher) { batcher.DrawSliced(Shape("panel"), whole, 1); });
    EXPECT_THAT(sliced.At(8, 50), LooksLike(red));
    EXPECT_THAT(sliced.At(14, 14), LooksLike(green));
    EXPECT_THAT(sliced.At(50, 91), LooksLike(red));

    const Bitmap tiled = Draw([](Batcher& batcher) { batcher.DrawTiled(Shape("white"), whole, 0.17f); });
    // The target starts out black, so a gap or a soft edge between two tiles would change some
    // pixel from pure white.
    EXPECT_EQ(tiled.pixels, Bitmap(side, side, Color::White()).pixels);
}

TEST(Batcher, PaintsEveryEffectInOneDrawCall) {
    // Each paint is laid on the red half of the flag over blue. Half transparent red gives half of
    // both, additive red keeps the blue, and full emission turns the red white before its alpha
    // mixes it in.
    const std::vector<std::pair<Paint, Color>> cases{
        {{.tint = Color::White().WithAlpha(0.5f)}, {0.5f, 0, 0.5f}},
        {{.additive = true}, {1, 0, 1}},
        {{.emission = Color::White()}, Color::White()},
        {{.tint = Color::White().WithAlpha(0.5f), .emission = Color::White()}, {0.5f, 0.5f, 1}},
        {{.greyscale = 1}, {0.3f, 0.3f, 0.3f}},
    };
    const int callsBefore = Batcher::Instance().DrawCalls();
    const Bitmap picture = Draw([&](Batcher& batcher) {
        batcher.DrawSprite(Shape("white"), whole, {.tint = blue});
        for (float row = 0; const auto& [paint, expected] : cases) {
            // Rows are placed from the top down, 20 pixels each, so case i is read at row i * 20 +
            // 10. Five cases fill the picture; a sixth would fall outside it.
            batcher.DrawSprite(Shape("flag"), {{0, side - row - 20}, {side, side - row}}, paint);
            row += 20;
        }
    });
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_THAT(picture.At(10, i * 20 + 10), LooksLike(cases[i].second));
    EXPECT_EQ(Batcher::Instance().DrawCalls() - callsBefore, 1);
}

// The clip keeps the upper half, which is rows 0 to 49, and the masks narrow it to the disc and
// then to its left half. Red passes all three, green the clip and the disc, blue nothing at all.
// So 40, 40 adds up to white, 60, 40 lacks the red, and the corner and the lower half have blue
// alone.
TEST(Batcher, ClipsAndMasksNest) {
    const Bitmap picture = Draw([](Batcher& batcher) {
        batcher.PushClip({{0, 50}, {side, side}});
        batcher.PushMask([&] { batcher.DrawSprite(Shape("disc"), whole); });
        batcher.PushMask([&] { batcher.DrawTexture(nullptr, {{0, 0}, {50, side}}); });
        batcher.DrawTexture(nullptr, whole, {.tint = red});
        batcher.PopMask();
        batcher.DrawTexture(nullptr, whole, {.tint = green, .additive = true});
        batcher.PopMask();
        batcher.PopClip();
        batcher.DrawTexture(nullptr, whole, {.tint = blue, .additive = true});
    });
    EXPECT_THAT(picture.At(40, 40), LooksLike(Color::White()));
    EXPECT_THAT(picture.At(60, 40), LooksLike(Color{0, 1, 1}));
    EXPECT_THAT(picture.At(4, 4), LooksLike(blue));
    EXPECT_THAT(picture.At(40, 60), LooksLike(blue));
}

TEST(Batcher, LeavingOutHiddenShapesKeepsThePicture) {
    const auto crowd = [](bool oneByOne) {
        return Draw([&](Batcher& batcher) {
            // The fixed seed gives both runs the same 200 shapes, as long as neither draws more
            // numbers than the other.
            Random random(1);
            for (int i = 0; i < 200; ++i) {
                const Mat4 moved = glm::translate(Mat4(1), random.InsideUnitSphere() * 70.0f + 50.0f);
                batcher.SetTransform(glm::rotate(moved, random.Range(0.0f, 6.0f), Vec3(0, 0, 1)));
                const Color tint{random.Value(), random.Value(), random.Value(), i % 5 == 0 ? 0.5f : 1};
                batcher.DrawSprite(Shape(i % 2 == 0 ? "disc" : "flag"), {Vec2(0), Vec2(random.Range(32.0f, 60.0f))},
                                   {.tint = tint, .additive = i % 7 == 0});
                // Ending after each shape draws it before the next is known, so no later shape can
                // cause it to be left out. Drawing goes on to the same target afterwards.
                if (oneByOne) batcher.End();
            }
        });
    };
    const Bitmap batched = crowd(false);
    const Bitmap separate = crowd(true);
    int changed = 0;
    for (int at = 0; at < side * side; ++at) {
        changed += !testing::Value(batched.At(at % side, at / side), LooksLike(separate.At(at % side, at / side)));
    }
    EXPECT_LE(changed, 5) << "only a pixel right on a trimmed edge may fall to its other side";
}

TEST(Batcher, JoinsInterleavedTexturesUnlessAShapeBetweenOverlaps) {
    const int callsBefore = Batcher::Instance().DrawCalls();
    // Side by side in a row, atlas and plain shapes take a call each.
    const Bitmap row = Draw([](Batcher& batcher) {
        // The cells are 8 wide at a spacing of 10 and never touch, so their order does not matter
        // and ten shapes in turn can be gathered into two calls.
        for (int cell = 0; cell < 10; ++cell) {
            const Rect area{{cell * 10.0f, 0}, {cell * 10.0f + 8, 8}};
            if (cell % 2 == 0) {
                batcher.DrawSprite(Shape("white"), area, {.tint = red});
            } else {
                batcher.DrawTexture(nullptr, area, {.tint = green});
            }
        }
    });
    EXPECT_EQ(Batcher::Instance().DrawCalls() - callsBefore, 2);
    EXPECT_THAT(row.At(4, 95), LooksLike(red));
    EXPECT_THAT(row.At(14, 95), LooksLike(green));

    // Stacked, each lies over the one before, as drawn.
    const int stackedBefore = Batcher::Instance().DrawCalls();
    const Bitmap stacked = Draw([](Batcher& batcher) {
        batcher.DrawSprite(Shape("white"), {{0, 0}, {60, 60}}, {.tint = red});
        batcher.DrawTexture(nullptr, {{20, 20}, {80, 80}}, {.tint = green});
        batcher.DrawSprite(Shape("white"), {{40, 40}, {100, 100}}, {.tint = blue});
    });
    // Each square overlaps the one before, so joining the red and the blue would put one of them
    // on the wrong side of the green.
    EXPECT_EQ(Batcher::Instance().DrawCalls() - stackedBefore, 3);
    EXPECT_THAT(stacked.At(10, 90), LooksLike(red));
    EXPECT_THAT(stacked.At(30, 70), LooksLike(green));
    EXPECT_THAT(stacked.At(50, 50), LooksLike(blue));
}

TEST(Texture, UpdatesReachTheDeviceAfterTheFirstDraw) {
    Texture glyphs(3, 3, Texture::Format::coverage);
    const auto draw = [&](Batcher& batcher) { batcher.DrawTexture(&glyphs, whole, {.tint = green}); };
    Draw(draw);
    // Row 2 is the bottom row of the texture, so the one covered texel fills the lower right of
    // the picture, and the upper right stays black.
    glyphs.Update(2, 2, 1, 1, std::array<std::uint8_t, 1>{255});
    const Bitmap picture = Draw(draw);
    EXPECT_THAT(picture.At(95, 95), LooksLike(green));
    EXPECT_THAT(picture.At(95, 5), LooksLike(Color::Black()));
    // Columns run from 0 to 2, so an area that starts at 3 is refused.
    EXPECT_THROW(glyphs.Update(3, 0, 1, 1, std::array<std::uint8_t, 1>{}), std::out_of_range);
}

TEST(Texture, SurvivesPngAndRefusesOtherBytes) {
    const std::string png = Bitmap(3, 2, red.WithAlpha(0.5f)).EncodePng();
    const std::shared_ptr<Sprite> sprite = Sprite::FromTexture(Texture::Decode(png)->MipmappedCopy());
    EXPECT_EQ(sprite->Size(), Vec2(3, 2));
    EXPECT_THAT(Draw([&](Batcher& batcher) { batcher.DrawSprite(*sprite, whole); }).At(50, 50),
                LooksLike(Color{0.5f, 0, 0}));
    EXPECT_EQ(Texture::Decode("<html>Not found</html>"), nullptr);
    // Forty bytes hold the PNG signature and header, 33 together, and break off in the chunk after
    // them.
    EXPECT_EQ(Texture::Decode(png.substr(0, 40)), nullptr);
}

TEST(Texture, DrawnSmallShowsTheMeanOfItsPixels) {
    // Stripes a pixel wide, of an odd width, so that the last column of each level is left out as the device would.
    Bitmap stripes(65, 64, red);
    // Columns 1 to 63 become blue by turns. Without the last column, 32 red and 32 blue ones
    // remain, so the mean is exactly half of each.
    for (int x = 1; x < stripes.width; x += 2) stripes.Paste(Bitmap(1, stripes.height, blue), x, 0);
    for (const bool fromFile : {false, true}) {
        const std::shared_ptr<Texture> texture =
            fromFile ? Texture::Decode(stripes.EncodePng()) : std::make_shared<Texture>(stripes, true);
        const std::shared_ptr<Sprite> sprite = Sprite::FromTexture(texture);
        const Bitmap picture = Draw([&](Batcher& batcher) { batcher.DrawSprite(*sprite, {{0, 0}, {8, 8}}); });
        // The points count y upwards from the corner where the sprite is drawn, hence the turn to
        // bitmap rows.
        for (const auto [x, y] : {std::pair{1, 1}, {4, 6}, {6, 3}}) {
            EXPECT_THAT(picture.At(x, side - 1 - y), LooksLike(Color{0.5f, 0, 0.5f})) << x << " " << y;
        }
    }
}

}  // namespace
