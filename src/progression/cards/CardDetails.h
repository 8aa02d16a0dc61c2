#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

class Button;
class Image;
class Item;
class Label;
class Sprite;
struct CardInstance;

/// The card panel of the item details: a card's picture, level, stars, stats, and its own, set and random skills
/// behind three tabs.
class CardDetails final : public Component {
public:
    static void Describe(Type<CardDetails>& type);

    /// An owned card for a unique id; else the definition, fresh and without random statuses.
    void Show(const Item& currentItem, bool fromInventory, const std::string& uniqueId);
    /// Lights one star a finished evolve stage, of as many as the card's rarity has.
    static void SetStars(SceneObject& stars, const CardInstance& cardInstance);
    void SelectButton(Ref<Button> button);

    std::shared_ptr<CardInstance> Shown() const { return cardInstance; }

private:
    void OnCreate() override;
    void ShowBasicSkill();
    void ShowSetSkill();
    void ShowSubSkill();

    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> basicStatText;
    Ref<Label> skillText;
    Ref<Label> levelText;
    Ref<Button> basicSkillButton;
    Ref<Button> setSkillButton;
    Ref<Button> subSkillButton;
    /// The look of the pressed tab.
    Ref<Sprite> selectedMaterial;
    Ref<SceneObject> stars;
    std::shared_ptr<CardInstance> cardInstance;
};
