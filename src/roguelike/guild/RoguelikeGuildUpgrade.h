#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Button;
class Label;
class RoguelikeBuffSO;
struct RoguelikeSaveData;

/// The guild, where quartz earned by runs buys levels of upgrades that outlast every run: bonuses that a run starts
/// with, and stats that its hero fights with. Upgrades are the assets of "Roguelike SO/Guild Upgrade", named after
/// what they are.
class RoguelikeGuildUpgrade final : public Component {
public:
    static void Describe(Type<RoguelikeGuildUpgrade>& type);

    static inline const std::string startWeapon = "Start Weapon";
    static inline const std::string startLevel = "Start Level";
    static inline const std::string startGold = "Start Gold";
    static inline const std::string hpUpgrade = "Hp";
    static inline const std::string PERMANENT_GOLD = "cherry_quartz";

    /// Every upgrade, in load order; loaded once and kept.
    static const std::vector<Ref<RoguelikeBuffSO>>& Upgrades();
    /// The first upgrade of that name; none when there is none.
    static Ref<RoguelikeBuffSO> GetUpgradeSO(const std::string& upgradeName);
    /// The level bought of that upgrade; 0 when none was.
    static int Level(const std::string& upgradeName);
    /// The highest level to be had now: all of it from the second cycle on, half before.
    static int LevelCap(const RoguelikeBuffSO& upgrade);
    static int Price(const RoguelikeBuffSO& upgrade);
    /// What a start bonus of that name gives: its level times its whole base value.
    static int StartBonus(const std::string& upgradeName);
    /// Whether the upgrade adds its stat in battle; the start bonuses, of the kind `hp` but for "Hp", do not.
    static bool IsStatUpgrade(const RoguelikeBuffSO& upgrade);

    /// Fills the list, the counter and the selection anew.
    void Refresh();
    void Select(int index);
    /// Buys the next level, when there is quartz for it and the cap allows.
    void OnBuy(const Ref<RoguelikeBuffSO>& upgradeSO);
    void BuySelected() { OnBuy(selectedUpgrade); }

    const Ref<RoguelikeBuffSO>& SelectedUpgrade() const { return selectedUpgrade; }

    /// With "Title", "Icon" and "Level Bars"; its container holds the entries.
    Ref<SceneObject> upgradeUIPref;
    /// Lies over the entry chosen; it is no entry's child, so that a refill keeps it.
    Ref<SceneObject> selected;
    Ref<Label> titleText;
    Ref<Label> descText;
    Ref<Label> priceText;
    Ref<Button> buyButton;
    Ref<Label> currencyText;

private:
    void OnEnable() override;
    void ShowSelection();
    void MoveMark(int index);

    Ref<RoguelikeBuffSO> selectedUpgrade;
    int selectedIndex = -1;
    std::vector<Ref<SceneObject>> entries;
};
