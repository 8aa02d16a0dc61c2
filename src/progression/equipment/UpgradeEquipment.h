#pragma once

#include <optional>
#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

class Button;
class EquipmentController;
class EvolveIndicator;
class Image;
class Label;
class Weapon;

/// The panel of the equipment screen that crafts the weapon under inspection from materials and gold, and raises it
/// a level at a time for gold; every twentieth level it must evolve, which also takes materials and blueprints.
class UpgradeEquipment final : public Component {
public:
    using ItemCounts = OrderedMap<std::string, int>;

    static void Describe(Type<UpgradeEquipment>& type);

    /// What the evolve from the weapon's present level takes; none when its row cannot say.
    static std::optional<ItemCounts> EvolveRequirement(const Weapon& weapon);
    /// "Lv 7/20": the level and the end of its stage of twenty.
    static std::string LevelText(int level);

    void RefreshText();
    void Craft();
    void Upgrade();

    const ItemCounts& MaterialsRequired() const { return matsReq; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Weapon> Selected() const;
    void SetUpgradedLevel(int level);
    void Close();
    /// Shows `matsReq` against what is held; false, with an error, when it names an item that the game lacks.
    bool ShowRequired();

    Ref<EquipmentController> equipmentController;
    Ref<Label> selectedStats;
    Ref<Label> plusStats;
    Ref<Label> levelText;
    Ref<Label> priceText;
    Ref<Image> icon;
    Ref<Label> weaponName;
    Ref<Button> upgradeButton;
    Ref<Button> craftButton;
    Ref<SceneObject> matList;
    /// Shown while the list holds something.
    Ref<SceneObject> matHeading;
    /// Points from the stats now to those after the step; shown while there are any.
    Ref<SceneObject> plusArrow;
    Ref<SceneObject> upgradeEffect;
    Ref<SceneObject> evolveEffect;
    Ref<EvolveIndicator> evolveIndicator;

    /// An inactive copy of the selected weapon a level higher, for its stats and price.
    Ref<Weapon> upgraded;
    ItemCounts matsReq;
};
