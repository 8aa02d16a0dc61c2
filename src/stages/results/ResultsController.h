#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/RewardedVideo.h"

class BondLevel;
class Button;
class ExpBase;
class ExpGameplay;
class Image;
class Label;

/// The results of a won stage, on the win window: counts up the experience, bond and gold of the run with their
/// level-ups, banks the gold, lists what was found, and may offer a video that pays the gold once more.
class ResultsController final : public Component {
public:
    static void Describe(Type<ResultsController>& type);

    void TweenLevelUp();
    void TweenBondLevelUp();
    void TweenGold();
    void WatchVideo();
    /// Plays the closing conversation when one is due, and tells the window that the results are done.
    void OnTransitionComplete();

    // What the video service tells.
    void OnVideoLoaded(const std::string& placement);
    void OnVideoShowFailure(const std::string& placement, const std::string& error, const std::string& message);
    void OnVideoShowComplete(const std::string& placement, RewardedVideo::Completion completion);

    Ref<Label> levelText;
    Ref<Label> bondLevelText;
    Ref<Label> expText;
    Ref<Label> bondExpText;
    Ref<Image> expBar;
    Ref<Image> bondExpBar;
    Ref<Label> goldText;
    Ref<SceneObject> levelUpEffect;
    Ref<SceneObject> bondLevelUpEffect;
    Ref<Button> watchVideoButton;
    Ref<SceneObject> listDropItem;
    /// What holds the list, shown once the list is filled.
    Ref<SceneObject> foundItems;
    /// Captions of this window that show the stage controller's.
    Ref<Label> stageCaption;
    Ref<Label> difficultyCaption;

    Ref<ExpGameplay> playerExp;
    Ref<BondLevel> playerBond;
    int tempLevel = 0;
    int tempBondLevel = 0;
    float tweenGold = 0;
    bool videoWatched = false;
    bool adsReady = false;
    /// Raised when the results are done, and again after a video.
    Event<> onTransitionComplete;
    /// Plays when the results are done; empty for none.
    std::string dialogueToPlay;
    /// The run's gold that the results paid, twice that after the video.
    float savedGold = 0;

    static constexpr const char* placement = "rewardedVideo";
    /// The least run gold for which a video is offered.
    static constexpr float videoGoldAbove = 200;

private:
    void OnEnable() override;

    Routine ShowResults();
    Routine ShowFoundItems();
    void ShowCaptions();
    void CountBond();
    std::string ClosingConversation() const;
    /// Fills a bar to the top on each level that the shown level is behind the reached one, then to `fill`.
    void FillLevels(int& shownLevel, int reachedLevel, Ref<Label> text, const char* format, Ref<Image> bar,
                    Ref<SceneObject> effect, float fill, std::function<void()> done);

    bool started = false;
};
