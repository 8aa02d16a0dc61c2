#pragma once

#include <string>

#include "platform/scene/Component.h"

class Button;
class Label;

/// Sells ranks of the season pass for muffins; the part of the current rank still missing is priced pro rata.
class BearPassRankWindow final : public Component {
public:
    static constexpr int rankPrice = 60;

    static void Describe(Type<BearPassRankWindow>& type);

    /// Changes the ranks to buy, within none and the ranks that the table has left.
    void ChangeRankToBuy(int val);
    void PurchaseRank();
    /// In muffins.
    int Price() const;
    int RankToBuy() const { return rankToBuy; }

private:
    void OnCreate() override;
    void OnEnable() override;
    bool CanPurchase() const;

    Ref<SceneObject> listRewardParent;
    Ref<Label> descText;
    Ref<Label> rankText;
    Ref<Label> muffinReqText;
    Ref<Button> purchaseButton;
    int rankToBuy = 0;
    /// "?" stands for the rank to reach.
    std::string descTemplate;
};
