#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/inventory/ItemQty.h"

class Button;
class Item;
class Label;
class TalentDetail;
class TalentTree;

/// The selected hero's talent tree: the chosen talent's description at its level or a later one, what raising it
/// costs, and the raise.
class TalentWindow final : public Component {
public:
    static void Describe(Type<TalentWindow>& type);

    /// What the next raise costs: it follows the hero's total of talent levels, and is nothing past the table.
    std::vector<ItemQty> Cost() const;
    /// The selected hero's total of talent levels.
    int TalentLevel() const;

    /// Shows the selected hero's tree, or the panel that says she has none.
    void Open();
    /// Chooses a node; none keeps the chosen one and only redraws.
    void DetailClick(Ref<TalentDetail> clickedTalentDetail);
    /// One more level ahead in the description, back to the present one past the top.
    void NextLevelClick();
    /// Pays the cost and raises the chosen talent a level; the record is written by the next save.
    void UpgradeClick();
    void Refresh();

    Ref<TalentDetail> Current() const { return currentTalentDetail; }
    Ref<TalentTree> Tree() const { return talentTree; }

    Ref<Label> descText;
    Ref<Label> levelRequiredText;
    Ref<SceneObject> selectionUI;
    Ref<Button> nextLevelButton;
    Ref<Button> upgradeButton;
    Ref<SceneObject> costPanel;
    Ref<SceneObject> vfx;
    Ref<SceneObject> noTalentWindow;
    /// Where the tree is shown; the first child when unset.
    Ref<SceneObject> treeParent;
    Ref<Item> primaryItemCost;
    /// Row 0 is the quantity of `primaryItemCost` and row 1 that of the hero's own material; column T is for a hero
    /// whose talent levels add up to T.
    std::vector<std::vector<int>> quantityRequired = {std::vector<int>(21), std::vector<int>(21)};

private:
    void OnEnable() override;

    Ref<TalentDetail> currentTalentDetail;
    int showNextLevel = 0;
    Ref<TalentTree> talentTree;
};
