#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class AudioSource;
class Button;
class Follow;
class GachaHolder;
class Label;
class Sprite;
class Transition;

/// The gacha of the main menu: the banners that are open for this player behind a row of tabs, their rates, the pulls
/// and the reveal, and the hooks through which the tutorial leads a new player to her first ten-pull.
class GachaWindow final : public Component {
public:
    static void Describe(Type<GachaWindow>& type);

    /// Asks the server for the time and then pulls, if the banner is still open.
    void PullGacha(int count, Ref<GachaHolder> gachaHolder);
    /// Pays, draws, grants and saves.
    void ExecutePullGacha(int count, GachaHolder& gachaHolder);
    /// Grants the prizes in the items-earned window, saves, and starts the reveal.
    void PrepareShowGacha(const std::vector<std::string>& rewards, bool noAnimation);
    /// The end of the reveal's animation: the prizes pop up.
    void ShowGacha();
    /// Redraws every shown banner from its row and the save.
    void RefreshGacha();
    /// Asks for the free first ten-pull.
    void ConfirmationPullFirstGacha();
    /// Says yes to that question, for the tutorial.
    void ExecutePullFirstGacha();
    /// Opens the first banner, and aims the tutorial's pointer at its ten-pull.
    void OpenStandardGachaBanner();
    /// Kept for the screen's bindings; the banners follow the tables by themselves.
    void RefreshGachaData() {}
    void SelectBanner(Ref<GachaHolder> holder);
    void ShowRates(Ref<GachaHolder> holder);

    const std::vector<Ref<GachaHolder>>& Shown() const { return gachaHolderObjs; }
    Ref<GachaHolder> Selected() const { return selected; }

private:
    void OnStart() override;
    void BuildBanner(GachaHolder& original);
    void AskToPull(Ref<GachaHolder> holder, int count);
    bool Pay(int count, const GachaHolder& holder);
    void RefreshBanner(GachaHolder& holder);
    Routine CountDown(Ref<GachaHolder> holder);
    void OnRevealClosed();
    void PullFirstGacha();

    std::vector<Ref<GachaHolder>> gachaHolders;
    std::vector<Ref<GachaHolder>> gachaHolderObjs;
    Ref<SceneObject> gachaHolderFrame;
    Ref<Button> gachaHolderButton;
    /// The look of the chosen tab.
    Ref<Sprite> materialSelectedButton;
    Ref<Transition> gachaAnimation;
    Ref<Transition> gachaRate;
    Ref<Label> gachaRateText;
    Ref<Label> gachaDesc;
    Ref<SceneObject> featuredItems;
    Ref<Label> goldSkinTicketText;
    Ref<Follow> followStandardBanner;
    Ref<Follow> followPull10x;
    Ref<Follow> followYes;
    RoutineHandle checkingExpire;
    Ref<Button> yesButtonFirstGacha;
    Ref<AudioSource> BGM;
    Ref<GachaHolder> selected;
    /// The reveal without an animation, whose closing redraws the banners itself.
    bool revealWithoutAnimation = false;
};
