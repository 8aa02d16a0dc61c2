/*
 * Enters event and side stages from the menu and checks that each opens with its own scenery in
 * place of the forest, and in one case its own music. Events depend on the date, so the tests move
 * the install's clock between launches to reach their windows. Each visit is a launch of its own
 * that goes menu, chapter, stage, and then walks on until bears are near for the picture. The
 * second test first stores a record with the first chapter done, which its later launches load.
 */
#include <set>

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/Journeys.h"

namespace {

/// On along the trail until a bear is near.
void WalkToTheBears(Game& game) {
    // The condition does the walking: each time it finds no bear within 7 units it holds the key
    // for another 0.3 seconds and is asked again, up to the limit of 40. There may be no bear at
    // all yet, so the reference is checked before its distance.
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

// Empty when there is no clip or it isn't playing, so comparing the result with a name also proves
// that the music sounds.
std::string Tune() {
    const Ref<AudioSource> music = World::Find("BGM")->GetComponent<AudioSource>();
    return music->Clip() && music->IsPlaying() ? music->Clip()->Name() : "";
}

}  // namespace

TEST(EventPlacesJourney, LanternNightOpensInItsAutumnWindowWithItsPictureAndWalksThePumpkinPatchToItsOwnTune) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenuQuietly(game);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        EXPECT_TRUE(World::Find("Event Chapters/EV1")->IsActiveInHierarchy());
        EXPECT_FALSE(World::Find("Event Chapters/HW")->IsActiveInHierarchy()) << "not in January";
    }));

    // From January, 273 days lead about nine months on, into the autumn window in which the HW
    // chapter is shown.
    install.DeviceClock().Advance(TimeSpan::FromDays(273));
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenuQuietly(game);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        game.Tap("Event Chapters/HW");
        game.RunUntil("the event's stages", [&] { return game.CanTap("HW-1"); }, 10);
        const Ref<Image> picture = World::Find("Event Stage Window/HW/Window/Picture")->GetComponent<Image>();
        // The image must hold some sprite from the start, since its size is read without a check.
        // What is awaited is therefore a width of at least 700, not the mere presence of a sprite.
        game.RunUntil("the event's picture", [&] { return picture->GetSprite()->Size().x >= 700; }, 10);
        EXPECT_TRUE(game.CanTap("HW-1"));
        game.ExpectTidyText();
        game.Screenshot("event places/lantern night chapter");

        game.Tap("HW-1");
        Journeys::AwaitStageDetail(game, "HW-1");
        EXPECT_TRUE(game.Sees("Lantern Night 1"));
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

namespace {

/// A player through the first chapter, with its greetings behind her.
void ComeThroughTheFirstChapter(Game& game) {
    Journeys::ReachMenu(game);
    SaveDataSecure& save = *DataStorage::currentData;
    // Results for 1-1 to 1-15, with the flags below, keep first-time prompts from covering the
    // menu on later visits. The save at the end is what carries them into the next launches.
    for (int number = 1; number <= 15; ++number) save.stageResults[fmt::format("1-{}", number)] = {90};
    save.firstGacha = true;
    save.reviewAsked = true;
    save.conversationsWatched.push_back("Lodge Opening");
    DataStorage::Save();
}

/// Into the stage by the stage select's chapter or event button and the stage's.
void VisitStage(Game& game, const std::string& chapterButton, const std::string& stage) {
    Journeys::ReachMenuQuietly(game);
    const bool event = chapterButton.starts_with("Event Chapters/");
    // An event's stage button bears the stage's id itself, as "EV1-1" under "Event Chapters/EV1".
    // For other chapters, as with "MR-1", the button's path comes from StageButton.
    Journeys::StartStage(game, chapterButton, event ? stage : Journeys::StageButton(stage), stage);
    Journeys::AwaitStage(game);
    ASSERT_EQ(StageSpawner::stageData->id, stage);
}

// Asks for the forest to be hidden too, since a place shown on top of the usual scenery would
// otherwise pass.
bool Shows(const std::string& scenery) {
    return World::Find("Maps/" + scenery)->IsActiveInHierarchy() && !World::Find("Maps/Forest")->IsActiveInHierarchy();
}

}  // namespace

TEST(EventPlacesJourney, TheFairTheBakeOffTheFoothillsAndTheSprintsMeadowEachHaveTheirPlace) {
    Install install;
    ASSERT_TRUE(install.Launch(ComeThroughTheFirstChapter));
    ASSERT_TRUE(install.Launch([](Game& game) {
        VisitStage(game, "Event Chapters/EV1", "EV1-1");
        EXPECT_TRUE(Shows("Fair"));
        WalkToTheBears(game);
        game.Screenshot("event places/EV1-1");
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        VisitStage(game, "Stage Select Window/Chapters/Viewport/Content/Extra", "MR-1");
        EXPECT_TRUE(Shows("Foothills"));
        WalkToTheBears(game);
        game.Screenshot("event places/MR-1");
    }));
    ASSERT_TRUE(install.Launch([](Game& game) {
        VisitStage(game, "Stage Select Window/Chapters/Viewport/Content/Sprint", "SP-1");
        EXPECT_TRUE(Shows("Race Meadow"));
        // The meadow lets out a bear every three seconds, wherever along the course and on the trail's middle line,
        // while the hero waits at its start; the spawner's bears stand about the field's breadth.
        std::set<Unit*> seen;
        int fromTheMeadow = 0;
        // Thirteen steps of 0.5 seconds make 6.5 seconds. At one bear every three seconds that
        // gives two, the third not being due before 9.
        for (int step = 0; step < 13; ++step) {
            game.Run(0.5);
            for (const Ref<Unit>& bear : GameController::Units(Alliance::enemy)) {
                // A bear counts only when first seen, at the place where it appeared; later it has
                // moved and could cross the middle line on its way.
                if (!seen.insert(bear.Get()).second) continue;
                const Vec3 at = bear->Self().Position();
                if (std::abs(at.z) < 0.05f && at.x > 19 && at.x < 241) ++fromTheMeadow;
            }
        }
        EXPECT_EQ(fromTheMeadow, 2);
        game.Screenshot("event places/SP-1");
    }));
    // Another 49 days reach the window of the EV2 chapter, which the earlier launches didn't need.
    install.DeviceClock().Advance(TimeSpan::FromDays(49));
    ASSERT_TRUE(install.Launch([](Game& game) {
        VisitStage(game, "Event Chapters/EV2", "EV2-1");
        EXPECT_TRUE(Shows("Bake-Off"));
        WalkToTheBears(game);
        game.Screenshot("event places/EV2-1");
    }));
}
