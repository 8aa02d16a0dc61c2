/*
 * Checks the second and third chapters on a save that stands at 3-10. One launch writes that save,
 * the next walks through both chapter maps, and then each chosen stage gets a launch of its own,
 * where its scenery, its music and its enemies are compared with what is expected. All the
 * launches share one install, so the save has to be written first.
 */
#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/Journeys.h"

namespace {

/// A player who has come through the first two chapters and up the mountain to its tenth stage.
void ComeUpToTheHighPass(Game& game) {
    Journeys::ReachMenu(game);
    SaveDataSecure& save = *DataStorage::currentData;
    for (int chapter = 1; chapter <= 2; ++chapter) {
        for (int number = 1; number <= 15; ++number) save.stageResults[fmt::format("{}-{}", chapter, number)] = {90};
    }
    // Stops at 3-9, which leaves 3-10 open but not cleared. The map test counts on this edge: 3-10
    // can be seen as open, and 3-11 is the first that is locked.
    for (int number = 1; number < 10; ++number) save.stageResults[fmt::format("3-{}", number)] = {90};
    save.firstGacha = true;
    save.reviewAsked = true;
    save.conversationsWatched.push_back("Lodge Opening");
    DataStorage::Save();
}

// What one stage should show: its id, the name of its scenery object under "Maps/", and the name
// of the clip that "BGM" plays.
struct Place {
    const char* stage;
    const char* scenery;
    const char* tune;
};

/// Into the stage by its chapter's map and its detail, past its opening conversation.
void StartStage(Game& game, const std::string& stage) {
    Journeys::ReachMenuQuietly(game);
    Journeys::EnterStoryStage(game, stage);
}

}  // namespace

TEST(ChapterPlacesJourney, TheDeepWoodsAndTheMountainHaveTheirMapsTheirSceneryTheirTunesAndTheirBears) {
    Install install;
    ASSERT_TRUE(install.Launch(ComeUpToTheHighPass));

    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::ReachMenuQuietly(game);
        game.Tap("Main Menu/Play");
        game.Run(0.5);
        for (const int chapter : {2, 3}) {
            game.Tap(fmt::format("Stage Select Window/Chapters/Chapter {}", chapter));
            game.Run(0.5);
            EXPECT_FALSE(game.Sees("Story Stage Window")) << "a map, not the plain list";
            // Each of the fifteen stands on the map, open up to the tenth of the third chapter and locked after it.
            for (int number = 1; number <= 15; ++number) {
                // Only the third chapter has locked stages here: 3-11 must offer its "Locked"
                // object, while 2-11 must show its number like the rest of its chapter.
                if (chapter == 3 && number > 10) {
                    EXPECT_TRUE(game.CanTap(fmt::format("Chapter 3 Map/Stages/Stage {}/Locked", number)));
                } else {
                    EXPECT_TRUE(game.Sees(fmt::format("{}-{}", chapter, number)))
                        << "on the map of chapter " << chapter;
                }
            }
            game.ExpectTidyText();
            game.Screenshot(fmt::format("chapter places/chapter {} map", chapter));
        }
    }));

    for (const Place place : {Place{"2-1", "Deep Woods", "chapter2"}, Place{"2-10", "Gorge", "chapter2"},
                              Place{"2-15", "Ironworks", "chapter2"}, Place{"3-1", "Mountainside", "chapter3"},
                              Place{"3-10", "High Pass", "chapter3"}}) {
        // Adds the stage id to failures in this turn of the loop, since the same checks run for
        // five places.
        SCOPED_TRACE(place.stage);
        ASSERT_TRUE(install.Launch([&](Game& game) {
            StartStage(game, place.stage);
            EXPECT_TRUE(World::Find(std::string("Maps/") + place.scenery)->IsActiveInHierarchy());
            // The forest object is still looked up and dereferenced, so it has to exist in the
            // scene and be inactive, not be absent.
            EXPECT_FALSE(World::Find("Maps/Forest")->IsActiveInHierarchy()) << "the first chapter's forest stays away";
            const Ref<AudioSource> music = World::Find("BGM")->GetComponent<AudioSource>();
            // Fatal, because the next line reads the clip's name through this reference.
            ASSERT_TRUE(music->Clip());
            EXPECT_EQ(music->Clip()->Name(), place.tune);
            EXPECT_TRUE(music->IsPlaying());
            // On along the trail until the place's bears are in sight.
            game.RunUntil(
                "bears in sight",
                [&] {
                    // There may be no bear yet, so the reference is tested before its position is
                    // read. Until one is nearer than 7, each check holds the key for another 0.3
                    // and so carries her further along.
                    const Ref<Unit> bear = Journeys::NearestBear();
                    if (bear &&
                        glm::distance(bear->Self().Position(), PlayerController::Instance()->Self().Position()) < 7)
                        return true;
                    game.HoldKey(Key::d, 0.3);
                    return false;
                },
                40);
            for (const Ref<Unit>& bear : GameController::Units(Alliance::enemy)) {
                const std::string& id = bear->GetComponent<EnemyEntity>()->enemyData.id;
                const std::vector<std::string>& kinds = StageSpawner::stageData->enemyTypes;
                // The boss is allowed by its own field, as its id need not be among the stage's
                // enemy types.
                EXPECT_TRUE(std::ranges::find(kinds, id) != kinds.end() || id == StageSpawner::stageData->boss) << id;
            }
            game.ExpectTidyText();
            game.Screenshot(fmt::format("chapter places/{}", place.stage));
        }));
    }
}
