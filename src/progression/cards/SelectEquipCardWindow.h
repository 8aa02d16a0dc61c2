#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Button;
class EnhanceCardWindow;
class Label;
struct CardInstance;

/// The chooser of one card slot: the owned cards that fit it, the chosen one's stats and skills, and the buttons that
/// equip it, show its details or open the enhance window.
class SelectEquipCardWindow final : public Component {
public:
    static void Describe(Type<SelectEquipCardWindow>& type);

    /// Lists the cards of a slot; -1 keeps the slot shown last.
    void OpenList(int _idPos);
    /// Chooses a card (none keeps the present one) and marks its entry (none keeps the mark).
    void SelectCard(std::shared_ptr<CardInstance> cardInstance, Ref<SceneObject> cardButton);
    void ViewDetail();
    /// Puts the chosen card in its slot, or takes it off when it is there already.
    void EquipSelectedCard();
    /// A free level, which no control of the game offers.
    void Upgrade();
    /// Back to level 1, which no control of the game offers.
    void ResetLevel();
    void OpenEnhance();

    std::shared_ptr<CardInstance> SelectedCard() const { return selectedCard; }
    int Position() const { return idPos; }

private:
    void OnCreate() override;
    void Redraw();

    Ref<SceneObject> cardButtonPref;
    Ref<Label> subStatText;
    Ref<Label> setStatText;
    Ref<Label> cardNameText;
    Ref<Label> basicStatText;
    Ref<Button> enhanceButton;
    Ref<EnhanceCardWindow> enhanceCardWindow;
    std::shared_ptr<CardInstance> selectedCard;
    Ref<SceneObject> selectedCardTransform;
    int idPos = 0;
};
