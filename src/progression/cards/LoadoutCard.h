#pragma once

#include <array>
#include <memory>

#include "platform/scene/Component.h"

class Button;
class CardSet;
class Label;
class SelectEquipCardWindow;
struct CardInstance;
struct StatusContainerData;

/// The three card slots of the current hero, head, body and tail, with the set bonuses that they give. Its statics
/// are also how a fighter learns what her cards add.
class LoadoutCard final : public Component {
public:
    static void Describe(Type<LoadoutCard>& type);

    /// The card in that slot of the current hero; none for an empty slot or a card that is gone.
    static std::shared_ptr<CardInstance> GetEquippedCard(int slot);
    /// The skills of the worn cards: each card's own and random ones, and each set's bonus of two and of three cards,
    /// which it also names.
    static StatusContainerData GetCardStatusData(Ref<CardSet>& set2, Ref<CardSet>& set3);
    static StatusContainerData GetCardStatusData();

    /// A small card under `parent`: picture, rarity frame, stars and level.
    Ref<Button> ShowSmallCard(const CardInstance& card, SceneObject& parent) const;
    void RefreshEquipped();
    /// Opens the chooser for a slot.
    void SlotEquipClick(int id);

    static inline Ref<LoadoutCard> instance;

    Ref<SceneObject> smallCardPref;

private:
    void OnCreate() override;
    void OnStart() override;
    /// The part of slot `slot` that stands where `part` does in the first slot.
    Ref<SceneObject> PartOf(int slot, const Ref<SceneObject>& part) const;
    template <class T>
    Ref<T> PartOf(int slot, const Ref<T>& part) const;

    std::array<Ref<Button>, 3> equipCardButtons;
    Ref<Button> swapButton;
    Ref<Button> characterImageButton;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<SceneObject> stars;
    Ref<SceneObject> emptySlot;
    Ref<SelectEquipCardWindow> selectCardWindow;
    Ref<Label> cardSetDesc;
    /// Says how a set bonus is had, while the worn cards give none.
    Ref<SceneObject> noSetBonus;
};
