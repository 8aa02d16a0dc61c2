/*
 * Exercises small interface and world components one by one, each on a scene written as XML. Most
 * tests follow the same path: spawn, let some frames pass so the components set themselves up, act
 * on the scene or the pointer, then read positions, scales or sprites back. The expected numbers
 * come from the attributes in the XML, so changing one means working out the other again.
 * Components that load pictures or create objects of their own are also checked for what remains
 * once their owner is destroyed.
 */
#include "app/navigation/LoadingScreen.h"
#include "app/widgets/DragUI.h"
#include "app/widgets/FillImageWithRef.h"
#include "app/widgets/KeepRatio.h"
#include "app/widgets/OnHoldUI.h"
#include "app/widgets/SceneObjectSelector.h"
#include "app/widgets/TemplatePreviewImage.h"
#include "app/widgets/world/Parallax.h"
#include "app/widgets/world/EmoticonPop.h"
#include "app/widgets/world/ShadowPosition.h"
#include "app/widgets/world/SyncSpritePerspective.h"
#include "data/hub/GlobalReferences.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Game.h"

namespace {

class Widgets : public BareGameTest {};

}  // namespace

TEST_F(Widgets, KeepRatioShrinksWhatIsWiderThanSixteenByNine) {
    struct Case {
        const char* canvas;
        const char* root;
        float scale;
    };
    // 1600 by 900 is exactly 16:9, so nothing shrinks. 2000 by 1000 is 2:1, and (16 / 9) / 2 = 8 /
    // 9 is the full correction with `match` at 1. Halfway, at 0.5, the shrink is milder.
    for (const Case& each : {Case{"", "1600 900", 1}, Case{R"(match="1")", "2000 1000", 8.0f / 9},
                             Case{R"(match="0.5")", "2000 1000", 14.0f / 15}}) {
        const Ref<SceneObject> canvas = game.SpawnXml(fmt::format(R"(
            <Canvas name="Canvas" {}>
              <Panel name="Root" size="{}" />
              <Panel name="Box" size="100"><KeepRatio rootRect="#Root" initScale="2" /></Panel>
            </Canvas>)",
                                                                  each.canvas, each.root));
        game.Step();
        // The factor multiplies the initial scale and does not replace it: 2 * 8 / 9 is about
        // 1.78.
        EXPECT_NEAR(canvas->At("Box").LocalScale().x, 2 * each.scale, 1e-4) << each.canvas << " " << each.root;
        canvas->DestroyNow();
    }
}

TEST_F(Widgets, AHeldPressRepeatsEveryDelayAndAQuickOneNever) {
    const Ref<SceneObject> canvas = game.SpawnXml(R"(
        <Canvas name="Canvas">
          <Image name="Plus" size="120"><OnHoldUI holdLoopDelay="0.25" /></Image>
        </Canvas>)");
    int holds = 0;
    canvas->At("Plus").GetComponent<OnHoldUI>()->onHold.SubscribeForever([&] { ++holds; });
    // Repeats come at 0.25, 0.5, 0.75 and 1.0 seconds. The extra hundredth makes sure that the
    // fourth falls within the press.
    game.Hold("Plus", 1.01);
    EXPECT_EQ(holds, 4);
    // Released before the first 0.25 seconds are over, so the count does not move.
    game.Hold("Plus", 0.2);
    EXPECT_EQ(holds, 4);
}

TEST_F(Widgets, TheSelectorWrapsAroundToTheFirst) {
    const Ref<SceneObject> root = game.SpawnXml(R"(
        <Object name="Root">
          <SceneObjectSelector sceneObjects="#A, #B, #C" enableFirst="2" />
          <Object name="A" /><Object name="B" /><Object name="C" />
        </Object>)");
    game.Step();
    // `enableFirst` counts from 0, so 2 picks C, the last entry, and the next step has to wrap.
    EXPECT_TRUE(root->At("C").IsActive());
    EXPECT_FALSE(root->At("A").IsActive());
    root->GetComponent<SceneObjectSelector>()->Next();
    EXPECT_TRUE(root->At("A").IsActive());
    EXPECT_FALSE(root->At("C").IsActive());
}

TEST_F(Widgets, AShadowStaysOnTheGroundAndShrinksAsItsOwnerRises) {
    const Ref<SceneObject> owner = game.SpawnXml(R"(
        <Object name="Owner" position="3 12.5 0">
          <SpriteRenderer name="Shadow" sprite="art/effects/common/shadow"><ShadowPosition /></SpriteRenderer>
        </Object>)");
    game.Step();
    SceneObject& shadow = owner->At("Shadow");
    // The shadow is a child of an object 12.5 units up, yet its position in the world stays at
    // height 0.
    EXPECT_FLOAT_EQ(shadow.Position().y, 0);
    EXPECT_NEAR(shadow.LocalScale().x, 0.5f, 1e-4);
    owner->SetPosition({3, 30, 0});
    game.Step();
    // At a height of 12.5 the scale was 0.5. At 30 it stops at 0 and does not turn negative, which
    // would draw the shadow mirrored.
    EXPECT_FLOAT_EQ(shadow.LocalScale().x, 0);
}

TEST_F(Widgets, AParallaxLayerThatDriftsBeyondItsWidthJumpsBack) {
    const Ref<SceneObject> scene = game.SpawnXml(R"(
        <Object name="Scene">
          <Object name="Eye" />
          <Object name="Layers">
            <Parallax refCamera="#Eye"><bgs><Background spriteRenderer="#Hills" weight="1" /></bgs></Parallax>
            <SpriteRenderer name="Hills" sprite="art/forest/mountains" size="20 3" tiled="true" />
          </Object>
        </Object>)");
    game.Step(2);
    SceneObject& hills = scene->At("Layers/Hills");
    // The layer gets a copy on either side, each one layer width of 20 away, so there is no gap
    // while it drifts.
    ASSERT_EQ(hills.ChildCount(), 2);
    EXPECT_FLOAT_EQ(hills.Child(0).LocalPosition().x, 20);
    EXPECT_FLOAT_EQ(hills.Child(1).LocalPosition().x, -20);

    // The camera moves half a unit further than the layer's width of 20. After the jump back by
    // one width only that 0.5 remains.
    scene->At("Eye").SetPosition({-20.5f, 0, 0});
    game.Step(3);
    EXPECT_NEAR(hills.Position().x, 0.5f, 1e-3);
}

TEST_F(Widgets, ADraggedElementFollowsTheFingerAndReturnsToItsStart) {
    const Ref<SceneObject> canvas = game.SpawnXml(R"(
        <Canvas name="Canvas">
          <Image name="Carrot" size="100" position="-200 0"><DragUI resetPosition="true" /></Image>
        </Canvas>)");
    const Ref<DragUI> drag = canvas->At("Carrot").GetComponent<DragUI>();
    std::optional<Vec2> lastDrag;
    std::optional<Vec2> letGo;
    drag->onDrag.SubscribeForever([&](Vec2 at) { lastDrag = at; });
    drag->onPointerUp.SubscribeForever([&](Vec2 at) { letGo = at; });
    game.Drag("Carrot", {150, 40});
    ASSERT_TRUE(letGo);
    // The element starts at x = -200 and is dragged by 150, which gives -50. The tolerance of 2
    // units leaves room for pointer rounding.
    EXPECT_NEAR(letGo->x, -50, 2);
    EXPECT_NEAR(letGo->y, 40, 2);
    // The release reports the same place as the last drag event, so a listener may rely on either.
    EXPECT_EQ(*lastDrag, *letGo);
    // The release position was reported first, and the element is back at its start by now.
    EXPECT_EQ(canvas->At("Carrot").GetComponent<RectTransform>()->AnchoredPosition(), Vec2(-200, 0));
}

TEST_F(Widgets, ALoadedPictureArrivesLateOrToNobodyAndTheLoadingScreenHearsOfItEither) {
    // Other loads may be pending already, so the counts below are compared with this number and
    // not with zero.
    const int before = LoadingScreen::PendingLoads();
    const Ref<SceneObject> canvas = game.SpawnXml(R"(
        <Canvas name="Canvas">
          <Image name="Kept" size="100"><FillImageWithRef referenceSprite="art/items/gold" /></Image>
          <Image name="Gone" size="100"><FillImageWithRef referenceSprite="art/items/muffin" /></Image>
        </Canvas>)");
    const Ref<Image> kept = canvas->At("Kept").GetComponent<Image>();
    // Until the picture has loaded, the image shows the shared transparent sprite.
    EXPECT_EQ(kept->GetSprite(), GlobalReferences::Instance().transparantSprite);
    EXPECT_EQ(LoadingScreen::PendingLoads(), before + 2);
    // The load of a destroyed image must still be counted off. Otherwise the pending count would
    // never fall back and the loading screen would go on waiting for it.
    canvas->At("Gone").DestroyNow();
    game.Step(2);
    EXPECT_EQ(LoadingScreen::PendingLoads(), before);
    EXPECT_EQ(kept->GetSprite()->Path(), "art/items/gold");
}

TEST_F(Widgets, EachPreviewHasItsOwnCameraFarFromTheFieldWhichFollowsTheElement) {
    const Ref<SceneObject> canvas = game.SpawnXml(R"(
        <Canvas name="Canvas">
          <RawImage name="One" size="400 200"><TemplatePreviewImage previewTemplate="templates/bears/Brown Bear" /></RawImage>
          <RawImage name="Two" size="400 200"><TemplatePreviewImage /></RawImage>
        </Canvas>)");
    const Ref<TemplatePreviewImage> one = canvas->At("One").GetComponent<TemplatePreviewImage>();
    const Ref<TemplatePreviewImage> two = canvas->At("Two").GetComponent<TemplatePreviewImage>();
    // A single number fills all three coordinates. The next preview's camera stands 100 further
    // out on each axis, which keeps the previewed figures apart.
    EXPECT_EQ(one->CameraObj()->Position(), Vec3(-10000));
    EXPECT_EQ(two->CameraObj()->Position(), Vec3(-10100));
    EXPECT_EQ(one->CameraObj()->Name(), "Camera Show Brown Bear");
    // Without a template there is a camera but no figure. One can be supplied later through
    // `SetObj`.
    EXPECT_FALSE(two->TemplateObj());

    canvas->At("One").SetActive(false);
    EXPECT_FALSE(one->CameraObj()->IsActive());
    canvas->At("One").SetActive(true);
    EXPECT_TRUE(one->CameraObj()->IsActive());
    const Ref<SceneObject> camera = one->CameraObj();
    canvas->At("One").DestroyNow();
    game.Step();
    // The camera is not a child of the element, so it has to be removed along with it. The
    // reference turns false once its object is gone.
    EXPECT_FALSE(camera);
}

TEST_F(Widgets, AFittedPreviewShowsASmallAndALargeFigureEachFillingTheSameShareInTheMiddle) {
    const Ref<SceneObject> canvas = game.SpawnXml(R"(
        <Canvas name="Canvas">
          <RawImage name="Wide" size="400 200"><TemplatePreviewImage fit="0.8" /></RawImage>
          <RawImage name="Square" size="200 200" crop="true"><TemplatePreviewImage fit="0.5" /></RawImage>
        </Canvas>)");
    for (const float scale : {0.5f, 4.0f}) {
        const Ref<SceneObject> figure = game.SpawnXml(fmt::format(
            R"(<Object name="Figure"><SpriteRenderer name="Body" sprite="art/effects/common/shadow" scale="{}" position="3 1 0" /></Object>)",
            scale));
        // The last value is the width of the shown area divided by its height: 400 / 200 = 2 for
        // the wide element and 1 for the square one.
        for (const auto& [name, fit, shownAspect] : {std::tuple{"Wide", 0.8f, 2.0f}, {"Square", 0.5f, 1.0f}}) {
            const Ref<TemplatePreviewImage> preview = canvas->At(name).GetComponent<TemplatePreviewImage>();
            preview->SetObj(figure);
            const Rect box = preview->TemplateObj()->At("Body").GetComponent<SpriteRenderer>()->Bounds();
            // The camera's size is half the height it sees, so the view is 2 * half high and that
            // times the aspect wide.
            const float half = preview->GetCamera()->Size();
            // The tighter direction decides, so the larger of the two shares has to equal `fit`.
            // With a half height of 5 and an aspect of 2 the view is 10 by 20, and a figure 8 high
            // and 8 wide fills 0.8 of the height but only 0.4 of the width.
            EXPECT_NEAR(std::max(box.Size().y / (2 * half), box.Size().x / (2 * half * shownAspect)), fit, 0.01f)
                << name << " at " << scale;
            // The body sits at (3, 1) within its figure, so the camera has to aim at the middle of
            // what is drawn, not at the figure's origin.
            EXPECT_NEAR(glm::distance(box.Center(), Vec2(preview->CameraObj()->Position())), 0, 0.01f) << name;
        }
    }
}

TEST_F(Widgets, ASpriteUnderATiltedCameraIsStretchedAndKeepsFacingItWhileItsOwnerTurns) {
    const Ref<SceneObject> world = game.SpawnXml(R"(
        <Object name="World">
          <Camera name="Main Camera" rotation="30 0 0" />
          <Object name="Owner" position="2 0 0">
            <SpriteRenderer name="Hero" sprite="art/effects/common/shadow"><SyncSpritePerspective /></SpriteRenderer>
          </Object>
        </Object>)");
    game.Step();
    // The component has put a holder between the owner and the sprite, so the sprite is now found
    // one level deeper.
    SceneObject& hero = world->At("Owner/Sync Perspective Hero/Hero");
    // 4 / 3 equals 1 / cos²(30°), since cos²(30°) is 0.75. The stretch sits on the holder and
    // leaves the sprite's own scale free.
    EXPECT_NEAR(hero.Parent()->LocalScale().y, 4.0f / 3, 1e-4);
    EXPECT_NEAR(hero.Position().x, 2, 1e-4);

    world->At("Owner").SetLocalAngles({0, 90, 0});
    game.Step();
    EXPECT_NEAR(glm::length(hero.Parent()->Angles()), 0, 1e-3) << "the holder keeps its rotation in the world";
    EXPECT_NEAR(hero.LocalAngles().y, 90, 1e-3) << "the sprite turns with its owner under it";

    // Takes the sprite out of the holder and leaves it without a parent, at the same place in the
    // world.
    SyncSpritePerspective::Detach(hero);
    EXPECT_FALSE(hero.Parent());
    EXPECT_NEAR(hero.Position().x, 2, 1e-4);
}

TEST_F(Widgets, AnEmoticonWaitsForTheOneShowingToFadeBeforeTheNext) {
    const Ref<SceneObject> hero = game.SpawnXml(R"(
        <Object name="Hero">
          <EmoticonPop emotRenderer="#Bubble" emotSprites="art/effects/emoticons/heart, art/effects/emoticons/note" />
          <SpriteRenderer name="Bubble" sprite="art/effects/emoticons/heart" />
        </Object>)");
    game.Step();
    const Ref<EmoticonPop> pop = hero->GetComponent<EmoticonPop>();
    const Ref<SpriteRenderer> bubble = hero->At("Bubble").GetComponent<SpriteRenderer>();
    // The bubble is hidden by a scale of zero until an emoticon is shown.
    EXPECT_EQ(hero->At("Bubble").LocalScale(), Vec3(0));
    // Indices follow the order in `emotSprites`, counted from 0, so 1 is the note.
    pop->ShowEmot(1);
    game.Run(1);
    EXPECT_EQ(hero->At("Bubble").LocalScale(), Vec3(1));
    pop->ShowEmot(0);
    EXPECT_EQ(bubble->GetSprite()->Path(), "art/effects/emoticons/note") << "ignored while one shows";
    // Together with the second above this makes 3.6 seconds since the note appeared. The fade has
    // begun by then, and a new emoticon is accepted from that point on.
    game.Run(2.6);
    EXPECT_LT(bubble->GetColor().a, 1) << "fading after three seconds";
    pop->ShowEmot(0);
    EXPECT_EQ(bubble->GetSprite()->Path(), "art/effects/emoticons/heart");
    // The new emoticon must undo the fade that was under way, or it would appear half transparent.
    EXPECT_FLOAT_EQ(bubble->GetColor().a, 1);
}
