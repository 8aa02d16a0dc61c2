#pragma once

#include <functional>
#include <string>

#include "roguelike/map/RoguelikeNodeEventWindow.h"

class AudioClip;
class AudioSource;
class BubbleChat;
class Label;
struct RoguelikeBuffData;

/// The run's shop, kept by Aimu, an old raccoon: weapons, buffs, a heal and new offers for run coins. He is ticklish,
/// and throws out whoever pokes him once too often.
class RoguelikeShopAimu final : public RoguelikeNodeEventWindow {
public:
    static constexpr const char* ROGUELIKE_GOLD = "isekai_coin";

    static void Describe(Type<RoguelikeShopAimu>& type);

    RoguelikeNodeType NodeType() const override { return RoguelikeNodeType::Shop; }

    /// 6 × the weapon's base price.
    static int WeaponPrice(const std::string& weaponId);
    /// The definition's base price and a step for each multiplier of the buff.
    static int BuffPrice(const RoguelikeBuffData& buff);
    int RefreshPrice() const { return refreshPrice + refreshPriceIncrease * refreshCount; }

    /// Takes the price and runs `onBuy` only while more coins than the price are held.
    bool Buy(int price, const std::function<void()>& onBuy);
    void BuyHealth();
    void BuyRefresh();
    /// Leaves once a visit: the shop closes and its node is done 2 s later.
    void QuitShop();
    void InteractArmpit();
    /// Makes the offers of the node and the refreshes bought.
    void RefreshStore();

    int healthPrice = 200;
    int refreshPrice = 200;
    int refreshPriceIncrease = 50;
    int refreshCount = 0;
    int aimuArmpitCount = 0;
    int aimuMaxArmpit = 5;

private:
    static constexpr float healthBought = 0.3f;
    static constexpr float quitDelay = 2;

    void OnEnable() override;
    Routine RefreshAtFrameEnd();
    void MakeWeaponOffers();
    void MakeBuffOffers();
    /// Hides what a container's earlier offers showed, leaving its first two children.
    static void ClearOffers(SceneObject& container);
    static void MarkSold(SceneObject& offer);

    Ref<SceneObject> weaponItemContainer;
    Ref<SceneObject> buffItemContainer;
    Ref<Label> healthPriceText;
    Ref<Label> refreshPriceText;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> aimuKick;
    Ref<BubbleChat> bubbleChat;
    /// Squirms at each poke.
    Ref<SceneObject> aimuPortrait;
    Ref<SceneObject> shakeTarget;
    bool quitting = false;
};
