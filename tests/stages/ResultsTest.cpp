/*
 * Checks the screen shown after a won run: the gold it pays out, the video that doubles it, the
 * bond, the experience bar and coins still in flight. Results puts a scripted video service in
 * place before a stage opens; WinWith sets the gold, wins and lets frames run until the results
 * report that they are done. The service keeps the listener of the last show, so a test ends the
 * video itself by calling it.
 */
#include "app/language/LanguageController.h"
#include "combat/pickups/Pickable.h"
#include "combat/player/ExpGameplay.h"
#include "combat/player/PlayerController.h"
#include "data/save/CharacterProgressSecure.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "platform/services/AppSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterSelect.h"
#include "stages/StageFixture.h"
#include "stages/results/AdsInitializer.h"
#include "stages/results/ResultsController.h"
#include "stages/run/GameController.h"

namespace {

/// A video service whose every video is loaded at once, and whose show only keeps what it is to tell.
class ScriptedVideo : public RewardedVideo {
public:
    void Initialise(const std::string&, bool, std::function<void(bool)> onDone) override {
        if (onDone) onDone(true);
    }
    bool IsInitialised() const override { return true; }
    void Load(Ref<Object>, const std::string& placement, LoadListener listener) override {
        if (listener.onLoaded) listener.onLoaded(placement);
    }
    void Show(Ref<Object>, const std::string&, ShowListener listener) override { shown = std::move(listener); }

    // Static because the service is chosen by its type alone and the test holds no instance. It
    // outlives a single test and is overwritten by the next show.
    static inline ShowListener shown;
};

class Results : public StageFixture {
protected:
    Results() { RewardedVideo::Use<ScriptedVideo>(); }

    /// Wins a run that collected `gold`, and plays until the results are done.
    ResultsController& WinWith(float gold) {
        Open(Row(5));
        GameController::instance->SetGold(gold);
        StageSpawner::instance->Win();
        ResultsController& results = *GameController::instance->resultsController;
        bool done = false;
        // Subscribed before the first frame runs after the win, so the end of the results is not
        // missed.
        const Subscription waiting = results.onTransitionComplete.Subscribe(&results, [&] { done = true; });
        game.RunUntil("the results", [&] { return done; }, 20);
        // The flag lives on this frame only: a later end of the same results must not reach it.
        results.onTransitionComplete.Unsubscribe(waiting);
        return results;
    }

    static std::string Text(const char* path) { return World::Find(path)->GetComponent<Label>()->Text(); }
};

}  // namespace

TEST_F(Results, AVideoIsOfferedForMoreThan200GoldAndPaysItOnce) {
    for (const auto& [gold, offered, shown] :
         {std::tuple{150.f, false, "+150"}, {1250.f, true, "+1,250"}, {250.f, true, "+250"}}) {
        const int before = DataStorage::currentData->gold;
        ResultsController& results = WinWith(gold);
        EXPECT_EQ(DataStorage::currentData->gold, before + gold) << gold;
        EXPECT_EQ(results.watchVideoButton->Self().IsActiveInHierarchy(), offered) << gold;
        EXPECT_TRUE(World::Find("Answers")->IsActiveInHierarchy());
        EXPECT_EQ(Text("Gold Gain/Gain"), shown);
    }
    // The loop's last case, 250 gold, is still on screen; its payout is already in the gold read
    // here, so the video must add 250 more and the label climb to +500.
    ResultsController& results = *GameController::instance->resultsController;
    const int before = DataStorage::currentData->gold;
    results.WatchVideo();
    EXPECT_FALSE(results.adsReady);
    // The end is reported twice; the second report must not pay again, so the gold grows by 250
    // and not 500.
    for (int completion = 0; completion < 2; ++completion)
        ScriptedVideo::shown.onComplete(ResultsController::placement, RewardedVideo::Completion::completed);
    EXPECT_EQ(DataStorage::currentData->gold, before + 250);
    EXPECT_FALSE(results.watchVideoButton->Self().IsActiveInHierarchy());
    game.Run(1.5);
    EXPECT_EQ(Text("Gold Gain/Gain"), "+500");
    EXPECT_TRUE(results.foundItems->IsActiveInHierarchy());
}

TEST_F(Results, TheBondSaysWhenItCanGrowNoMore) {
    CharacterProgressSecure& hero = CharacterSelect::SelectedCharacterProgress();
    // A fresh bond grows by one; a count of 10 uses up the day, and level 6 says Max although the
    // day's count is 0.
    for (const auto& [level, count, shown] : {std::tuple{0, 0, "+1"}, {0, 10, "Daily Limit"}, {6, 0, "Max"}}) {
        hero.bondLevel = level;
        hero.bondCount = count;
        hero.bond = 0;
        WinWith(100);
        EXPECT_EQ(Text("Bond Gain/Gain"), shown) << level << " " << count;
    }
}

TEST_F(Results, ExperienceCountsUpThroughEveryLevelGained) {
    Open(Row(5));
    ExpBase& exp = *PlayerController::Instance()->GetComponent<ExpGameplay>();
    // The loop below adds just over half of what the current level needs at a time, so it stops
    // early in level `start + 2` instead of running levels ahead.
    const int start = exp.UsedLevel();
    while (exp.UsedLevel() < start + 2) exp.ExpPlus(exp.UsedExpNeeded(exp.UsedLevel()) / 2 + 1);
    StageSpawner::instance->Win();
    ResultsController& results = *GameController::instance->resultsController;
    game.Run(0.5);
    EXPECT_EQ(Text("Hero Gain/Level"), fmt::format("Level {}", start));
    game.RunUntil("the bar to reach her level", [&] { return results.tempLevel == start + 2; }, 5);
    EXPECT_EQ(Text("Hero Gain/Level"), fmt::format("Level {}", start + 2));
    game.Run(2);
    EXPECT_EQ(Text("Hero Gain/Gain"), "+" + LanguageController::Number(std::lround(exp.earnedExp)));
    EXPECT_NEAR(World::Find("Hero Gain/Bar/Fill")->GetComponent<Image>()->FillAmount(),
                exp.UsedExp() / exp.UsedExpNeeded(exp.UsedLevel()), 0.01);
}

TEST_F(Results, TheGoldOfCoinsThatTheWinSweepsUpIsShownAndBankedOnce) {
    Open(Row(5));
    GameController::instance->SetGold(20);
    // A coin far from the hero: the win sends it flying to her, and it lands after the results have begun.
    const Vec3 far = PlayerController::Instance()->Self().Position() + Vec3(12, 0, 0);
    const Ref<Pickable> coin = Spawn(Assets::Load<SceneObject>("templates/pickups/Coin"), far)->GetComponent<Pickable>();
    coin->gold = 30;
    // Taken before the win, which banks the gold. The 20 in hand and the coin's 30 must arrive as
    // one sum of 50, and the run's own gold must end at 0 so that it is not paid again.
    const int before = DataStorage::currentData->gold;
    StageSpawner::instance->Win();
    ResultsController& results = *GameController::instance->resultsController;
    bool done = false;
    results.onTransitionComplete.Subscribe(&results, [&] { done = true; });
    game.RunUntil("the results", [&] { return done; }, 20);
    EXPECT_FLOAT_EQ(results.savedGold, 50);
    EXPECT_EQ(DataStorage::currentData->gold, before + 50);
    EXPECT_EQ(Text("Gold Gain/Gain"), "+50");
    EXPECT_EQ(GameController::instance->Gold(), 0);
}

using VideoService = StageFixture;

TEST_F(VideoService, StartsWithTheGameOnTheIdOfItsPlatform) {
    EXPECT_TRUE(RewardedVideo::Current().IsInitialised());
    const Ref<AdsInitializer> ads = World::FindComponent<AdsInitializer>();
    ASSERT_TRUE(ads);
    // Two empty ids would be equal too, so the check after this one is needed to show that an id
    // is set.
    EXPECT_EQ(ads->_gameId, AppSettings::Current().videoAndroidGameId);
    EXPECT_FALSE(ads->_gameId.empty());
}
