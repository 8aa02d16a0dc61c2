#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "stages/run/StageSpawner.h"
#include "support/Campaign.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// A stage that she loses again and again sends her back for a replay of the one before, for gold and experience.
constexpr int triesBeforeAReplay = 2;
constexpr int replaysAllowed = 3;

/// From the title of a fresh install through the prologue, played, to the main menu.
void StartANewGame(Game& game) {
    game.Run(1);
    if (game.Sees("English")) game.Tap("English");
    Journeys::AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    game.Tap("Canvas/Start");
    Journeys::SignInAsGuest(game);
    game.RunUntil("the prologue", [] { return Scenes::ActiveName() == "Dialogue"; });
    Journeys::AwaitScene(game, "Dialogue");
    Journeys::PlayPrologue(game);
    Campaign::Spend(game);
}

/// Plays the stages in order up to `last`, each until it is won; a stage lost twice sends her back to replay the one
/// before it. The stage where she gives up, or none.
std::optional<std::string> PlayTo(Game& game, const std::string& last, const Campaign::Habits& habits = {}) {
    const std::vector<std::string> stages = Campaign::StoryStages();
    for (size_t index = 0; index < stages.size(); ++index) {
        const std::string& stage = stages[index];
        int attempt = 1;
        for (int replays = 0;; ++attempt) {
            if (Campaign::PlayAndSpend(game, stage, attempt, habits).won) break;
            if (attempt % triesBeforeAReplay != 0) continue;
            if (index == 0 || replays == replaysAllowed) return stage;
            ++replays;
            Campaign::PlayAndSpend(game, stages[index - 1], 0, habits);
        }
        if (stage == last) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

TEST(CampaignJourney, ANewPlayerPlaysThePrologueAndTheFirstStagesOnWhatSheEarns) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        StartANewGame(game);
        EXPECT_TRUE(DataStorage::currentData->prologueDone);
        EXPECT_EQ(PlayTo(game, "1-3"), std::nullopt);
        EXPECT_TRUE(StageSpawner::IsStageCleared("1-3"));
    }));
}

// Left out of the test run, for `make playthrough`: it plays the whole story, which takes a long while.
TEST(Playthrough, FromTheTitleToTheClearOf3_15) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        StartANewGame(game);
        const std::optional<std::string> stuck = PlayTo(game, "3-15");
        if (stuck) {
            fmt::print("stuck at {}\n", *stuck);
            FAIL() << "stuck at " << *stuck;
        }
        fmt::print("cleared 3-15\n");
    }));
}
