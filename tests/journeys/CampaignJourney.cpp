#include <map>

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
void StartANewGame(Game& game, const Campaign::Habits& habits = {}) {
    game.Run(1);
    if (game.Sees("English")) game.Tap("English");
    Journeys::AwaitScene(game, "Start");
    if (game.CanTap("Privacy Notice/Accept")) game.Tap("Privacy Notice/Accept");
    game.Tap("Canvas/Start");
    Journeys::SignInAsGuest(game);
    game.RunUntil("the prologue", [] { return Scenes::ActiveName() == "Dialogue"; });
    Journeys::AwaitScene(game, "Dialogue");
    Journeys::PlayPrologue(game);
    Campaign::Spend(game, habits);
}

/// What the stages of a chapter took her, every attempt, replay and side stage counted.
struct Tally {
    int attempts = 0;
    int replays = 0;
    int sideStages = 0;
    float seconds = 0;
};

/// The most attempts and replays that a stage took, and which stage, for the summary.
struct Hardest {
    std::string stage;
    int attempts = 0;
    int replays = 0;
};

std::string Clock(float seconds) {
    const int whole = static_cast<int>(seconds);
    return whole >= 3600 ? fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60)
                         : fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// Plays the stages in order from `first` up to `last`, each until it is won. After a lost attempt she fetches the
/// blueprints that her weapons wait for, while the day's tickets last; a stage lost twice more sends her back to replay
/// the one before it. Prints a summary by chapter. The stage where she gives up, or none.
std::optional<std::string> PlayTo(Game& game, const std::string& last, const Campaign::Habits& habits = {},
                                  const std::string& first = "1-1") {
    const std::vector<std::string> stages = Campaign::StoryStages();
    std::map<std::string, Tally> chapters;
    std::vector<Hardest> hardest;
    std::optional<std::string> stuck;
    for (size_t index = static_cast<size_t>(std::ranges::find(stages, first) - stages.begin());
         index < stages.size() && !stuck; ++index) {
        const std::string& stage = stages[index];
        Tally& chapter = chapters[stage.substr(0, stage.find('-'))];
        int attempt = 1;
        int replays = 0;
        for (;; ++attempt) {
            const Journeys::Attempt played =
                Campaign::PlayAndSpend(game, stage, fmt::format("attempt {}", attempt), habits);
            ++chapter.attempts;
            chapter.seconds += played.seconds;
            if (played.won) break;
            for (const Journeys::Attempt& side : Campaign::FetchBlueprints(game, habits)) {
                ++chapter.sideStages;
                chapter.seconds += side.seconds;
            }
            if (attempt % triesBeforeAReplay != 0) continue;
            if (index == 0 || replays == replaysAllowed) {
                stuck = stage;
                break;
            }
            ++replays;
            ++chapter.replays;
            chapter.seconds += Campaign::PlayAndSpend(game, stages[index - 1], "replay", habits).seconds;
        }
        hardest.push_back({stage, attempt, replays});
        if (stage == last) break;
    }
    for (const auto& [number, tally] : chapters) {
        fmt::print("chapter {}: {} attempts, {} replays, {} blueprint stages, {} of play\n", number, tally.attempts,
                   tally.replays, tally.sideStages, Clock(tally.seconds));
    }
    std::ranges::stable_sort(hardest, std::greater{},
                             [](const Hardest& stage) { return stage.attempts + stage.replays; });
    hardest.resize(std::min<size_t>(hardest.size(), 5));
    std::vector<std::string> names;
    for (const Hardest& stage : hardest)
        names.push_back(fmt::format("{} ({} attempts, {} replays)", stage.stage, stage.attempts, stage.replays));
    fmt::print("hardest: {}\n", fmt::join(names, ", "));
    std::fflush(stdout);
    return stuck;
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

// Left out of the test run, for `make playthrough`: they play the whole story, which takes a long while. The run
// without upgrades comes first, so that the clear of 3-15 is the last that the playthrough says.

// The same player, who never crafts, raises a weapon, learns a talent or fetches blueprints, does not come through the
// third chapter.
TEST(Playthrough, WithoutUpgradesChapter3IsLost) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        const Campaign::Habits habits{.upgrade = false};
        StartANewGame(game, habits);
        const std::optional<std::string> stuck = PlayTo(game, "3-15", habits);
        ASSERT_TRUE(stuck) << "she cleared 3-15 without upgrades";
        fmt::print("without upgrades, stuck at {}\n", *stuck);
        EXPECT_FALSE(StageSpawner::IsStageCleared("3-15"));
    }));
}

// The stronger proof: she comes to the third chapter with the first two cleared, but with her heroes, weapons,
// talents and cards as a new player has them, and does not come through it.
TEST(Playthrough, WithANewPlayersHeroAndWeaponsChapter3IsLost) {
    Install install;
    ASSERT_TRUE(install.Launch([](Game& game) {
        const Campaign::Habits habits{.upgrade = false};
        StartANewGame(game, habits);
        for (const std::string& stage : Campaign::StoryStages()) {
            if (!stage.starts_with("3-")) DataStorage::currentData->stageResults[stage] = {120};
        }
        DataStorage::Save();
        const std::optional<std::string> stuck = PlayTo(game, "3-15", habits, "3-1");
        ASSERT_TRUE(stuck) << "she cleared the third chapter with a new player's hero and weapons";
        std::vector<std::string> cleared;
        for (const std::string& stage : Campaign::StoryStages())
            if (stage.starts_with("3-") && StageSpawner::IsStageCleared(stage)) cleared.push_back(stage);
        fmt::print("with a new player's hero and weapons, chapter 3 stuck at {} (cleared: {})\n", *stuck,
                   cleared.empty() ? "none" : fmt::format("{}", fmt::join(cleared, ", ")));
        EXPECT_FALSE(StageSpawner::IsStageCleared("3-15"));
    }));
}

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
