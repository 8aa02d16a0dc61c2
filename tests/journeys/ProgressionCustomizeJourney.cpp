/*
 * Works the bond and customize windows with taps, strokes and drags, and compares the screen with
 * the save. The first test raises the bond by gifts and pats until an episode opens; watching it
 * unlocks the scene that the customize window then puts on the menu. The second tries fronts that
 * are owned and fronts that are not, then a saved front that names nothing known. Choices are
 * previewed at once but kept only by Done, and only if the player may have them. Later launches on
 * the same Install read back what earlier ones left.
 */
#include "combat/player/PlayerController.h"
#include "combat/stats/StatusContainer.h"
#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Lists.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CustomizeMenu.h"
#include "progression/inventory/Inventory.h"
#include "story/dialogue/CGAnimationController.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

// Needs the Bond Window in the scene, since the label is found by its full path. The text reads
// left/total, such as 2/3 after one pat.
std::string PatsLeft() {
    return World::Find("Bond Window/Bond Frame/Frame/Body/Page/Stage/Pats/Pats Left")->GetComponent<Label>()->Text();
}

/// The front portrait's scale in the menu's layout, which the size slider multiplies.
constexpr float frontScale = 0.66f;

// The image is looked up on each call, so the result also fits after a change of scene.
Image& Portrait() {
    return *World::Find("Main Menu/Front Portrait")->GetComponent<Image>();
}

/// Strokes the hero's head from side to side, the hand kept within the area, more than 1500 units: the pat bar fills
/// once.
void PatOnce(Game& game) {
    // The moves are relative: 200 to the right, then 400 left and right by turns, so the hand
    // swings between +200 and -200 and covers 200 + 4 * 400 = 1800 units. The finger stays down at
    // the end, which lets a caller look at the hearts; the caller must call Release before the
    // next stroke.
    game.Press("Stage/Pat Area");
    game.MoveFinger({200, 0}, 0.1);
    for (int sweep = 0; sweep < 4; ++sweep) game.MoveFinger({sweep % 2 ? 400 : -400, 0}, 0.2);
}

}  // namespace

TEST(ProgressionJourney, AFavouriteGiftAndThreeHeadPatsOpenTheFirstBondEpisodeAndItsSceneInTheCustomizeWindow) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        // Two baskets and one jar allow the same gift to be given twice in a row and then let the
        // supply run out.
        Inventory::AddItem("picnic_basket", 2);
        Inventory::AddItem("honey_jar", 1);
        DataStorage::Save();
        // This refers into the save itself, so the checks below read the current bond without
        // fetching it again.
        const CharacterProgressSecure& vovev = DataStorage::currentData->charactersProgress.At("Vovev");

        game.Tap("Left Dock/Bond");
        game.Run(0.8);
        EXPECT_TRUE(game.Sees("Vovev"));
        EXPECT_TRUE(World::Find("Episodes/EP 1/Locked")->IsActive()) << "bond level 0 keeps the first episode shut";
        EXPECT_TRUE(World::Find("Episodes/EP 2/Coming Soon")->IsActive());
        EXPECT_EQ(PatsLeft(), "3/3");
        game.ExpectTidyText();
        game.Screenshot("progression/bond");

        // Measures the portrait on the screen and finds it anew each time, so one helper serves
        // before, during and after the full view.
        const auto portraitHeight = [] {
            return World::Find("Stage/Portrait")->GetComponent<RectTransform>()->ScreenRect().Size().y;
        };
        const float inTheWell = portraitHeight();
        const Ref<SceneObject> fullView = Ref(&World::Find("Bond Window")->At("Portrait View"));
        game.Tap("Stage/Full View");
        // The wait lets the portrait finish growing; measured earlier, it could be at a size in
        // between.
        game.Run(0.7);
        EXPECT_GT(portraitHeight(), inTheWell * 1.2f) << "the portrait grows to the frame of the full view";
        EXPECT_FALSE(World::Find("Stage/Full View")->GetComponent<Button>()->IsEnabled())
            << "the button opens no second view while one is open";
        game.Screenshot("progression/bond portrait full view");
        game.Tap("Portrait View/Close");
        game.Run(0.7);
        EXPECT_NEAR(portraitHeight(), inTheWell, 1) << "and goes back into the well";
        EXPECT_FALSE(fullView->IsActive());
        // Opening and closing the view takes taps on and around the portrait, and these must not
        // use up a pat.
        EXPECT_EQ(PatsLeft(), "3/3");

        game.Tap("Gifts/Viewport/Content/picnic_basket");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("+14")) << "twelve, and two more for a favourite";
        EXPECT_TRUE(World::Find("Gifts/Viewport/Content/picnic_basket/Selected")->IsActive());
        game.Screenshot("progression/bond gift chosen");
        game.Tap("Gifts Heading/Give");
        game.Run(0.5);
        // The gift is worth 14: the step from level 0 to 1 takes 10 and 4 remain. So bond counts
        // within the present level, not in total.
        EXPECT_EQ(vovev.bondLevel, 1);
        EXPECT_FLOAT_EQ(vovev.bond, 4);
        EXPECT_EQ(Inventory::GetItemQty("picnic_basket"), 1);
        EXPECT_TRUE(game.Sees("+14")) << "the gain pops up";
        game.Screenshot("progression/bond gift given");
        // The basket stays chosen while one is left, so Give works again without choosing it.
        // After this one none remains, and the jar has to be chosen first.
        game.Tap("Gifts Heading/Give");
        game.Run(0.5);
        game.Tap("Gifts/Viewport/Content/honey_jar");
        game.Tap("Gifts Heading/Give");
        game.Run(0.5);
        // That makes 23, still short of the next step, so the pats have to finish the level.
        EXPECT_FLOAT_EQ(vovev.bond, 4 + 14 + 5);
        EXPECT_FALSE(World::Find("Gifts Heading/Give")->IsActive()) << "no gift chosen is held any more";

        PatOnce(game);
        EXPECT_TRUE(World::Find("Pat Area/Hearts")->IsActive()) << "hearts rise while she is patted";
        EXPECT_TRUE(World::Find("Pat Area/Hand")->IsActive());
        game.Screenshot("progression/bond pat");
        game.Release();
        EXPECT_FALSE(World::Find("Pat Area/Hand")->IsActive());
        EXPECT_EQ(PatsLeft(), "2/3");
        EXPECT_FLOAT_EQ(vovev.bond, 24);
        // Each pat is worth 1. From 23, three pats reach 26; the step from level 1 to 2 takes 25,
        // which leaves the bond of 1 checked further down.
        PatOnce(game);
        game.Release();
        PatOnce(game);
        game.Release();
        EXPECT_EQ(PatsLeft(), "0/3");
        EXPECT_EQ(vovev.bondLevel, 2) << "the third pat makes the step";
        // The stroke is the same as before, so only the used-up count can stop it. Level and bond
        // are both checked afterwards, as a gain could show in either.
        PatOnce(game);
        EXPECT_FALSE(World::Find("Pat Area/Hearts")->IsActive()) << "no hearts after the day's three pats";
        game.Release();
        EXPECT_EQ(vovev.bondLevel, 2);
        EXPECT_FLOAT_EQ(vovev.bond, 1) << "a fourth pat gives nothing";

        EXPECT_FALSE(World::Find("Episodes/EP 1/Locked")->IsActive()) << "bond level 2 opens the first episode";
        EXPECT_TRUE(game.Sees("HP +1%")) << "the bonus names the stat as the texts do, with its value";
        EXPECT_TRUE(game.Sees("Attack +2%"));
        game.ExpectTidyText();
        game.Screenshot("progression/bond level 2");
        // Noted before the episode starts, so that the later check measures the reward of 20
        // alone, whatever the player had.
        const int muffins = DataStorage::currentData->muffin;
        game.Tap("Episodes/EP 1");
        Journeys::AwaitScene(game, "Dialogue");
        game.Screenshot("progression/bond episode");
        Journeys::SkipConversation(game);
        Journeys::AwaitScene(game, "Character Select");
        // This entry also matters further down: with the episode watched, her alternate art
        // carries no lock, while in the second test, without it, the same scene is refused.
        EXPECT_TRUE(Lists::Contains(DataStorage::currentData->conversationsWatched, "Vovev Bond 1"));
        game.AwaitText("Items Earned!");
        EXPECT_EQ(DataStorage::currentData->muffin, muffins + 20) << "the first episode pays its muffins once";
        game.Screenshot("progression/bond episode reward");
        game.Tap("Items Earned/Body/OK");
        game.Run(0.6);

        // Both must be owned before Done is tapped. Otherwise they would be mere previews, and the
        // front checked at the end would not be saved.
        Inventory::AddItem("vovev_snowfall");
        Inventory::AddItem("bg_meadow");
        DataStorage::Save();
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        game.Tap("Next Outfit");
        game.Run(0.3);
        EXPECT_TRUE(game.Sees("Snowfall")) << "the outfit's own name";
        EXPECT_EQ(Portrait().GetColor(), Color::White()) << "an owned outfit is no grey preview";
        game.Drag("Customize Frame/Frame/Body/Page/Sizing/Scale/Travel/Handle", {70, 0});
        // Scale and position are read here, right after the drags, and compared with the save only
        // after the alternate art has been switched on and off. They must come through that
        // unchanged.
        const float scale = Portrait().Self().LocalScale().x;
        game.Drag("Customize Window/Hero Stand", {-60, 40});
        const Vec2 placed = Portrait().GetComponent<RectTransform>()->AnchoredPosition();
        game.Tap("Backgrounds/Viewport/Content/bg_meadow");
        game.Run(0.3);

        game.Tap("Customize Frame/Frame/Body/Page/Hero/Alternate Art");
        game.Run(1.5);
        EXPECT_TRUE(World::Find("Front Scenes/Vovev Muffin")->IsActive()) << "her alternate art is the muffin scene";
        EXPECT_FALSE(World::Find("Front Scenes/Scene Lock")->IsActive()) << "her first episode opened it";
        EXPECT_FALSE(World::Find("Main Menu/Backdrop")->IsActive());
        game.Screenshot("progression/customize scene");
        // The state is noted before Done and compared after a tap on the menu's front. Only the
        // change counts, so the check does not depend on the number of the state.
        const CGAnimationController& scene = *World::Find("Vovev Muffin")->GetComponent<CGAnimationController>();
        const int state = scene.StateIndex();
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        game.Tap("Front Portrait/Front Tap");
        game.Run(0.4);
        EXPECT_NE(scene.StateIndex(), state) << "a tap steps the scene on";
        game.Screenshot("progression/customize scene stepped");
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        // The same button switches the art off again. The second Done then saves the plain
        // portrait with the outfit, background, size and place chosen earlier.
        game.Tap("Customize Frame/Frame/Body/Page/Hero/Alternate Art");
        game.Run(0.5);
        EXPECT_FALSE(World::Find("Front Scenes/Vovev Muffin")->IsActive());
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        // The front is saved as one string, the character and the outfit with a semicolon between
        // them.
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Vovev;vovev_snowfall");
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_meadow");
        EXPECT_GT(DataStorage::currentData->frontScale, 1.05f);
        EXPECT_NE(Vec2(DataStorage::currentData->frontPosition), Vec2(0)) << "where she was dragged";
        EXPECT_FLOAT_EQ(scale, frontScale * DataStorage::currentData->frontScale);
        EXPECT_EQ(placed, Vec2(DataStorage::currentData->frontPosition));
        game.ExpectTidyText();
        game.Screenshot("progression/bond then customized menu");
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(1);
        const CharacterProgressSecure& vovev = DataStorage::currentData->charactersProgress.At("Vovev");
        EXPECT_EQ(vovev.bondLevel, 2) << "the gifts and pats were saved";
        // patCount counts the pats made, not those left, so 3 here goes with the 0/3 seen in the
        // window.
        EXPECT_EQ(vovev.patCount, 3);
        const CustomizeMenu& front = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        EXPECT_EQ(front.SkinName(), "vovev_snowfall");
        EXPECT_EQ(front.CurrentBG(), "bg_meadow");
        EXPECT_GT(DataStorage::currentData->frontScale, 1.05f);
        // The saved scale is a factor on the layout's own: a saved 1.05 would show as 0.66 * 1.05
        // = 0.693.
        EXPECT_FLOAT_EQ(Portrait().Self().LocalScale().x, frontScale * DataStorage::currentData->frontScale);
        EXPECT_EQ(Portrait().GetComponent<RectTransform>()->AnchoredPosition(),
                  Vec2(DataStorage::currentData->frontPosition));
        game.Screenshot("progression/customized menu in her outfit after restart");
        Journeys::StartFirstStage(game);
        // The fraction 0.02 is the Attack +2% that the bond window listed at level 2.
        EXPECT_FLOAT_EQ(PlayerController::Instance()->statusContainer->data.GetTotalValue(StatusType::attack), 0.02f)
            << "her bond's attack fights with her";
    }));
}

namespace {

// Takes the track from whatever object has the BGM tag and gives its clip's name, which is enough
// to tell the menu's music from the lodge's.
std::string MenuMusic() {
    return World::FindWithTag("BGM")->GetComponent<AudioSource>()->Clip()->Name();
}

// A bare pointer, meant for comparing at once: the backdrop must use the very sprite of the item's
// icon, not one that merely looks like it.
const Sprite* Backdrop() {
    return World::Find("Main Menu/Backdrop")->GetComponent<Image>()->GetSprite().Get();
}

}  // namespace

TEST(ProgressionJourney, ACustomizedFrontWithItsBackgroundAndMusicGreetsThePlayerAfterARestart) {
    Install install;
    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        EXPECT_EQ(MenuMusic(), "menu");
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_bg1a") << "a new player has the porch";
        // The lodge is now owned while bg_woods is not, so the list has an open and a locked entry
        // to compare.
        Inventory::AddItem("bg_lodge");
        DataStorage::Save();

        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        EXPECT_FALSE(World::Find("Backgrounds/Viewport/Content/bg_lodge/Locked")->IsActive());
        EXPECT_TRUE(World::Find("Backgrounds/Viewport/Content/bg_woods/Locked")->IsActive());
        EXPECT_TRUE(World::Find("Front Vuvoru/Locked")->IsActive()) << "Vuvoru has not joined yet";
        game.ExpectTidyText();
        game.Screenshot("progression/customize");

        const CustomizeMenu& menu = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        // The outfits form a ring that starts at default, goes on to vovev_snowfall and ends at
        // beast_tamer. One step back from default wraps to the end, and two steps forward from
        // there reach vovev_snowfall.
        game.Tap("Previous Outfit");
        EXPECT_EQ(menu.SkinName(), "beast_tamer") << "back from \"default\" is her last outfit, not \"default\" again";
        game.Tap("Next Outfit");
        EXPECT_EQ(menu.SkinName(), "default");
        game.Tap("Next Outfit");
        EXPECT_EQ(menu.SkinName(), "vovev_snowfall");
        game.Run(0.3);
        EXPECT_EQ(World::Find("Main Menu/Front Portrait")->GetComponent<Image>()->GetColor(),
                  Color(0.5f, 0.5f, 0.5f, 1))
            << "an outfit that she does not own is a grey preview";

        // A locked background can be looked at, with its colour halved to grey. The lodge is
        // tapped after it, so Done finds an owned one chosen.
        game.Tap("Backgrounds/Viewport/Content/bg_woods");
        game.Run(0.3);
        EXPECT_EQ(World::Find("Main Menu/Backdrop")->GetComponent<Image>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1))
            << "a locked background is only a grey preview";
        game.Tap("Backgrounds/Viewport/Content/bg_lodge");
        // Changing the hero drops the outfit tried on Vovev, which is why the saved front ends in
        // default. The music already follows the chosen background here, before Done.
        game.Tap("Front Zod");
        game.Run(1);
        EXPECT_EQ(MenuMusic(), "lodge") << "the lodge hall plays its own music";
        EXPECT_TRUE(game.Sees("Zod"));
        game.Screenshot("progression/customize lodge");
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Zod;default");
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_lodge");
        game.Screenshot("progression/customized menu");
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(1);
        EXPECT_EQ(Backdrop(), Inventory::GetItem("bg_lodge")->icon.Get()) << "the menu stands in the lodge hall";
        EXPECT_EQ(MenuMusic(), "lodge");
        // The reference is used again during the choices below. It tells what the menu shows at
        // that moment, which can differ from the save until Done settles it.
        const CustomizeMenu& front = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        EXPECT_EQ(front.CurrentCharacter()->Name(), "Zod");
        game.Tap("Front Portrait/Front Tap");
        game.Run(0.4);
        EXPECT_TRUE(World::Find("Front Portrait/Front Bubble")->IsActive()) << "a tap makes her say a line";
        game.Screenshot("progression/customized menu after restart");

        Inventory::AddItem("vovev_snowfall");
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        game.Tap("Front Vovev");
        game.Tap("Next Outfit");
        // This puts an owned outfit and a locked scene into one set of choices, so a single Done
        // has to keep one and refuse the other.
        game.Tap("Customize Frame/Frame/Body/Page/Hero/Alternate Art");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Front Scenes/Vovev Muffin")->IsActive());
        EXPECT_TRUE(World::Find("Front Scenes/Scene Lock")->IsActive()) << "her first episode is not watched yet";
        game.ExpectTidyText();
        game.Screenshot("progression/customize locked scene");
        // Done judges the outfit and the scene separately: the outfit is saved, while spriteSwap
        // ends up false and the backdrop returns in place of the scene.
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.AwaitText("Clear Vovev Bond 1 to unlock");
        game.Run(0.5);
        game.Screenshot("progression/customize locked scene message");
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Vovev;vovev_snowfall") << "the outfit is hers";
        EXPECT_FALSE(DataStorage::currentData->charactersProgress.At("Vovev").spriteSwap) << "the scene is put away";
        EXPECT_FALSE(World::Find("Front Scenes/Vovev Muffin")->IsActive());
        EXPECT_TRUE(World::Find("Main Menu/Backdrop")->IsActive());

        game.Tap("Message/OK");
        game.Tap("Left Dock/Customize");
        game.Run(0.6);
        // Neither the outfit nor the background chosen here is owned. Zod is not kept either,
        // although Zod in the default outfit was a valid front before: hero and outfit are kept or
        // refused as a pair.
        game.Tap("Front Zod");
        game.Tap("Next Outfit");
        game.Tap("Backgrounds/Viewport/Content/bg_woods");
        game.Run(0.3);
        // The preview does take the outfit; it is Done that turns it down and brings the menu back
        // to the saved front.
        EXPECT_EQ(front.SkinName(), "zod_nightshift");
        game.Tap("Customize Frame/Frame/Body/Page/Actions/Done");
        game.Run(0.6);
        EXPECT_EQ(DataStorage::currentData->frontCharacter, "Vovev;vovev_snowfall")
            << "an outfit not owned is not kept";
        EXPECT_EQ(DataStorage::currentData->frontBG, "bg_lodge") << "nor a background";
        EXPECT_EQ(front.CurrentCharacter()->Name(), "Vovev") << "the menu shows what is kept again";
        EXPECT_EQ(Backdrop(), Inventory::GetItem("bg_lodge")->icon.Get());
        game.Screenshot("progression/customize locked choices reverted");
        // These names are written straight into the save, since the window offers no such hero or
        // background. The Save call is what lets the next launch read them.
        DataStorage::currentData->frontCharacter = "Nobody;cape";
        DataStorage::currentData->frontBG = "bg_gone";
        DataStorage::Save();
    }));

    ASSERT_TRUE(install.Launch([&](Game& game) {
        Journeys::ReachMenu(game);
        game.Run(0.5);
        const CustomizeMenu& front = *World::Find("Main Menu")->GetComponent<CustomizeMenu>();
        EXPECT_EQ(front.CurrentCharacter()->Name(), "Vovev") << "a front that names nobody falls back to her";
        // The whole front is replaced, not just the unknown hero: the outfit cape is dropped too,
        // and Vovev stands in default.
        EXPECT_EQ(front.SkinName(), "default");
        EXPECT_EQ(front.CurrentBG(), "bg_bg1a") << "and one that names no background to the porch";
        EXPECT_EQ(Backdrop(), Inventory::GetItem("bg_bg1a")->icon.Get());
    }));
}
