/*
 * Opens one and the same row under different ids and checks which map is active and which tune
 * plays. Everything but the id is kept from row 3, so only the id can make the difference.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "stages/StageFixture.h"
#include "stages/run/MapController.h"

namespace {

using StageScenery = StageFixture;

struct Place {
    const char* stage;
    const char* scenery;
    const char* tune;
};

}  // namespace

TEST_F(StageScenery, EachStageShowsThePlaceAndPlaysTheTuneOfItsIdOrItsChapterElseTheForestAndTheScenesMusic) {
    // Place and tune are chosen separately: 3-7 and 3-15 share a tune but not a place, while DST-1
    // has a place of its own with the tune of chapter1. The last entry, 9-1, shows the fallback
    // for both.
    for (const Place place : {Place{"2-4", "Deep Woods", "chapter2"}, Place{"3-7", "Mountainside", "chapter3"},
                              Place{"3-15", "Ruins", "chapter3"}, Place{"2-10", "Gorge", "chapter2"},
                              Place{"2-15", "Ironworks", "chapter2"}, Place{"3-10", "High Pass", "chapter3"},
                              Place{"1-3", "Forest", "chapter1"}, Place{"DST-1", "Quarry", "chapter1"},
                              Place{"HW-2", "Lantern Night", "lanterns"}, Place{"EV1-3", "Fair", "chapter1"},
                              Place{"EV2-1", "Bake-Off", "chapter1"}, Place{"MR-7", "Foothills", "chapter1"},
                              Place{"Balap Karung-2", "Fair", "chapter1"}, Place{"RGL-3", "Mountainside", "chapter1"},
                              Place{"9-1", "Forest", "chapter1"}}) {
        SCOPED_TRACE(place.stage);
        StageData row = Row(3);
        row.id = place.stage;
        Open(row);
        // All active maps are gathered, so a second one left showing fails the test just as a
        // missing one does.
        std::set<std::string> shown;
        for (const auto& [key, map] : World::Find("Maps")->GetComponent<MapController>()->maps) {
            if (map->IsActiveInHierarchy()) shown.insert(map->Name());
        }
        EXPECT_EQ(shown, std::set<std::string>{place.scenery});
        const Ref<AudioSource> music = World::Find("BGM")->GetComponent<AudioSource>();
        ASSERT_TRUE(music->Clip());
        EXPECT_EQ(music->Clip()->Name(), place.tune);
        EXPECT_TRUE(music->IsPlaying());
    }
}
