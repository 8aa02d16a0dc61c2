#pragma once

#include <vector>

#include "data/time/ExpireBase.h"
#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Image;
class Label;

/// The season pass: every 300 bear points make a rank, and each rank pays a free reward and a better one to holders of
/// the elite pass. One claim pays every rank reached and not yet claimed.
class BearPassWindow final : public Component {
public:
    static constexpr const char* pointItemId = "bear_point";
    static constexpr int pointNeededPerLevel = 300;
    static constexpr int eliteRewardMultiplier = 3;
    static constexpr int specialPassPoints = 3000;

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
    /// Pays every reached rank that is not claimed yet, on each open track.
    void Claim();

    static inline Ref<BearPassWindow> instance;

private:
    void OnStart() override;
    void OnEnable() override;
    void AddRank(int index);
    void Close();

    static void ResetBearPassSave(int season);

    Ref<SceneObject> rankRewardPref;
    Ref<Label> currentRankText;
    Ref<Label> currentBearPointText;
    Ref<Image> pointBar;
    Ref<Label> timeLeftText;
    Ref<SceneObject> claimButton;
    /// Offered while the elite track is locked.
    Ref<SceneObject> eliteButton;
    /// Offered until the special pass is bought.
    Ref<SceneObject> specialButton;
    /// Sells ranks for muffins.
    Ref<SceneObject> rankWindow;
    /// Shows that the special pass was bought.
    Ref<SceneObject> specialClaimed;
    std::vector<Ref<SceneObject>> ranks;
};
