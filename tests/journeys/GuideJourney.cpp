#include "app/widgets/Tutorial.h"
#include "platform/scene/World.h"
#include "story/dialogue/AnimatedPortraitController.h"
#include "support/Game.h"
#include "support/Install.h"
#include "support/Journeys.h"

namespace {

/// The face that the first steps' guide shows: the one of her portrait's eyes that is shown, or none before it loads.
std::string GuideFace() {
    const Ref<SceneObject> portrait = World::Find("First Steps Tutorial")
                                          ->At("Vovev/Guide Portrait")
                                          .GetComponent<AnimatedPortraitController>()
                                          ->Spawned();
    if (!portrait) return "";
    for (const Ref<SceneObject>& eyes : portrait->At("Figure/Body/Head/Eyes").Children())
        if (eyes->IsActive()) return eyes->Name();
    return "";
}

}  // namespace

TEST(GuideJourney, VovevLeadsANewPlayerThroughTheFirstStepsWithAFaceForEachStep) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        Journeys::LeaveTitle(game);
        Journeys::AwaitScene(game, "Character Select");
        Journeys::CloseFirstSights(game);
        if (game.CanTap("Announcement Window/OK")) game.Tap("Announcement Window/OK");
        Journeys::CloseCalendarsWithin(game, Journeys::guidePause);
        game.RunUntil("the guide", [&] { return game.CanTap("Next"); }, 10);
        // Another tutorial may show over hers for a while; the face of each of her steps is noted as it shows.
        const Ref<Tutorial> steps = World::Find("First Steps Tutorial")->GetComponent<Tutorial>();
        std::vector<std::string> faces(4);
        for (int taps = 0; taps < 12 && game.CanTap("Next"); ++taps, game.Run(0.6)) {
            if (steps->Index() >= 0 && steps->Index() < std::ssize(faces)) faces[steps->Index()] = GuideFace();
            if (steps->Index() == 0) game.Screenshot("guide/welcome");
            game.Tap("Next");
        }
        EXPECT_EQ(faces, (std::vector<std::string>{"happy", "smug", "default", "angry"}));
    }));
}
