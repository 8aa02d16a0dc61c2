#pragma once

#include <memory>
#include <vector>

#include "data/time/ExpireBase.h"
#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Button;
class Image;
class ItemReward;
class Label;
class RewardGroup;
struct BattlePassData;

/// The season pass: every 300 bear points make a rank, and each rank pays a free reward and a better one to holders of
/// the elite pass. One claim pays every rank reached and not yet claimed.
class BearPassWindow final : public Component {
public:
    static constexpr const char* pointItemId = "bear_point";
    static constexpr int pointNeededPerLevel = 300;
    static constexpr int eliteRewardMultiplier = 3;
    static constexpr int specialPassPoints = 3000;
    /// Every fifth rank is a milestone, previewed beside the tracks.
    static constexpr int milestoneEvery = 5;

    static void Describe(Type<BearPassWindow>& type);

    /// Starts the player's pass anew when the tables name a later season than the save.
    static void CheckID();
    /// The days of this season, by the device's clock; closed when the tables name no season.
    static ExpireBase GetExpireBase();
    static int GetCurrentRank();
    /// The ranks of the season's table.
    static int RankCount();
    /// The rank reached, no higher than the table's last: points past it pay nothing more.
    static int GetReachedRank();
    /// The points towards the next rank.
    static int GetCurrentPoint();
    /// The rewards of ranks `from` + 1 to `to` on the free track (0) or the elite one (1), merged.
    static std::vector<ItemQty> CalculateReward(int bpType, int from, int to);

    /// The grant of a bought pass: 1 the elite one, 2 the special one, which also gives its reward and 3000 points.
    static void BuyBP(int bpType);
    /// Ask the store to sell the elite pass, or the special one.
    void PurchaseElite();
    void PurchaseSpecial();
    void OpenRankWindow();

    void Refresh();
    /// Refreshes on the next frame, once what changed the record has finished.
    void DelayedRefresh();
    /// Holders of a pass claim at once; a free player is first shown what the elite track would add.
    void ClaimPromptUpgrade();
    /// Pays every reached rank that is not claimed yet, on each open track.
    void Claim();

    /// The rank index whose rewards the milestone preview shows, or -1.
    int PreviewedRank() const { return bigRewardNormalInstance ? lastBigRewardIndex : -1; }

    static inline Ref<BearPassWindow> instance;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void AddRank(int index);
    Ref<RewardGroup> AddRewardGroup(SceneObject& track, const std::vector<ItemQty>& items);
    void ShowRank(int index, RewardGroup* normal, RewardGroup* elite) const;
    void ShowSpecialReward();
    /// Dims the header's icon and shows its lock while that pass is not the player's.
    void ShowTitle(SceneObject& title, Color designed, bool open) const;
    /// The milestone nearest to its place beside the tracks, or -1.
    int PickMilestone() const;
    void PreviewMilestone(int index);
    void Close();

    static void ResetBearPassSave(int season);

    Ref<SceneObject> rankRewardPref;
    std::vector<std::shared_ptr<BattlePassData>> allBattlePassData;
    Ref<RewardGroup> rewardGroupPref;
    Ref<SceneObject> normalBearPassRewardsTrans;
    Ref<SceneObject> eliteBearPassRewardsTrans;
    std::vector<Ref<ItemReward>> specialPassReward;
    Ref<Label> currentRankText;
    Ref<Label> currentBearPointText;
    Ref<Label> bigRewardRankText;
    Ref<SceneObject> bigRewardNormalPlaceholder;
    Ref<SceneObject> bigRewardElitePlaceholder;
    Ref<Image> pointBar;
    Ref<SceneObject> totalRewardEliteList;
    Ref<SceneObject> titleElite;
    Ref<SceneObject> titleSpecial;
    Ref<SceneObject> claimPromptWindow;
    Ref<SceneObject> claimRewardNormal;
    Ref<SceneObject> claimRewardBetter;
    Ref<SceneObject> elitePurchasePanel;
    Ref<SceneObject> buyButtonUp;
    Ref<Button> passUpgradeButton;
    Ref<Label> timeLeftText;
    /// The special reward's portrait when it is an outfit, else its icon.
    std::vector<Ref<Image>> featuredImages;
    std::vector<Ref<RewardGroup>> normalRewardsInstance;
    std::vector<Ref<RewardGroup>> eliteRewardsInstance;
    Ref<RewardGroup> bigRewardNormalInstance;
    Ref<RewardGroup> bigRewardEliteInstance;
    int lastBigRewardIndex = 0;
    Color eliteIconColor;
    Color specialIconColor;

    /// Offered while a reached rank is unclaimed.
    Ref<SceneObject> claimButton;
    /// Sells ranks for muffins.
    Ref<SceneObject> rankWindow;
    std::vector<Ref<SceneObject>> rankLabels;
};
