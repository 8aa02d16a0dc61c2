/*
 * Builds each named scene in turn and checks that it has a main camera, an audio source on its BGM
 * object and a settings system.
 */
#include "app/settings/SettingsSystem.h"
#include "platform/audio/AudioSource.h"
#include "support/Game.h"

using PlayedScenes = BareGameTest;

TEST_F(PlayedScenes, EachHasItsCameraMusicThatCanChangeAndTheSettings) {
    for (const char* name : {"Splash", "Start", "Character Select", "Main", "Lodge", "Roguelike", "Dialogue",
                             "Debug Scene", "Shop"}) {
        SceneObject& scene = Assets::BuildScene(name);
        EXPECT_TRUE(scene.Find("Main Camera")) << name;
        // Inactive objects count too, here and for the settings.
        const SceneObject* music =
            scene.Search(Inactive::include, [](SceneObject& object) { return object.Tag() == "BGM"; });
        EXPECT_TRUE(music && music->GetComponent<AudioSource>()) << name;
        EXPECT_TRUE(scene.GetComponentInChildren<SettingsSystem>(Inactive::include)) << name;
        // Removes the scene before the next one is built.
        scene.DestroyNow();
    }
}
