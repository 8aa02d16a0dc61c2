#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/Journeys.h"

namespace {

/// The main menu, with the questions and first sights that greet a returning player put aside.
void ReachMenuQuietly(Game& game) {
    Journeys::ReachMenu(game);
    game.Run(1);
    Journeys::DeclineHeroScenes(game);
    Journeys::CloseFirstSights(game);
}

/// On along the trail until a bear is near.
void WalkToTheBears(Game& game) {
    game.RunUntil(
        "bears in sight",
        [&] {
            const Ref<Unit> bear = Journeys::NearestBear();
            if (bear && glm::distance(bear->Self().Position(), PlayerController::Instance()->Self().Position()) < 7)
                return true;
            game.HoldKey(Key::d, 0.3);
            return false;
        },
        40);
}

std::string Tune() {
    const Ref<AudioSource> music = World::Find("BGM")->GetComponent<AudioSource>();
    return music->Clip() && music->IsPlaying() ? music->Clip()->Name() : "";
}

}  // namespace

TEST(EventPlacesJourney, LanternNightOpensInItsAutumnWindowWithItsPictureAndWalksThePumpkinPatchToItsOwnTune) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        ReachMenuQuietly(game);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Event Chapters/EV1")->IsActiveInHierarchy());
        EXPECT_FALSE(World::Find("Event Chapters/HW")->IsActiveInHierarchy()) << "not in January";
    }));

    install.DeviceClock().Advance(TimeSpan::FromDays(273));
    ASSERT_TRUE(install.Launch([](Game& game) {
        ReachMenuQuietly(game);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        game.Tap("Event Chapters/HW");
        game.AwaitText("HW-1");
        const Ref<Image> picture = World::Find("Event Stage Window/HW/Window/Picture")->GetComponent<Image>();
        game.RunUntil("the event's picture", [&] { return picture->GetSprite()->Size().x >= 700; }, 10);
        EXPECT_TRUE(game.CanTap("HW-1"));
        game.ExpectTidyText();
        game.Screenshot("event places/lantern night chapter");

        game.Tap("HW-1");
        game.AwaitText("Stage HW-1");
        game.Run(0.5);
        game.Tap("Stage Detail/Start");
        Journeys::AwaitStage(game);
        ASSERT_EQ(StageSpawner::stageData->id, "HW-1");
        EXPECT_TRUE(World::Find("Maps/Lantern Night/Place")->IsActiveInHierarchy());
        EXPECT_FALSE(World::Find("Maps/Forest")->IsActiveInHierarchy());
        EXPECT_EQ(Tune(), "lanterns");
        WalkToTheBears(game);
        game.ExpectTidyText();
        game.Screenshot("event places/HW-1");
    }));
}
