/*
 * Lists the owned cards for one slot, keeps one of them chosen and writes the result into the
 * selected hero's progress. OpenList rebuilds the entries and makes the first choice, and clicks
 * on entries go through SelectCard, which moves the mark and redraws the texts. The other actions
 * work on the chosen card and do nothing without one. An enhance rebuilds the list, which loses
 * the choice, so the handler in OnCreate remembers it and restores it after a short wait.
 * LoadoutCard must exist before OpenList, because its instance builds the entries.
 */
#include "progression/cards/SelectEquipCardWindow.h"

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "combat/skills/SkillStatus.h"
#include "data/hub/DataStorage.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardSet.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/EnhanceCardWindow.h"
#include "progression/cards/LoadoutCard.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/ItemDetails.h"

REGISTER_TYPE(SelectEquipCardWindow);

namespace {

/// How long after an enhance the chooser waits for its rebuilt list before it chooses the card again.
constexpr float reselectDelay = 0.2f;

}  // namespace

void SelectEquipCardWindow::Describe(Type<SelectEquipCardWindow>& type) {
    type.Field("cardButtonPref", &SelectEquipCardWindow::cardButtonPref);
    type.Field("subStatText", &SelectEquipCardWindow::subStatText);
    type.Field("setStatText", &SelectEquipCardWindow::setStatText);
    type.Field("cardNameText", &SelectEquipCardWindow::cardNameText);
    type.Field("basicStatText", &SelectEquipCardWindow::basicStatText);
    type.Field("enhanceButton", &SelectEquipCardWindow::enhanceButton);
    type.Field("enhanceCardWindow", &SelectEquipCardWindow::enhanceCardWindow);
    type.Action("OpenList", &SelectEquipCardWindow::OpenList);
    type.Action("ViewDetail", &SelectEquipCardWindow::ViewDetail);
    type.Action("EquipSelectedCard", &SelectEquipCardWindow::EquipSelectedCard);
    type.Action("Upgrade", &SelectEquipCardWindow::Upgrade);
    type.Action("ResetLevel", &SelectEquipCardWindow::ResetLevel);
    type.Action("OpenEnhance", &SelectEquipCardWindow::OpenEnhance);
}

void SelectEquipCardWindow::OnCreate() {
    if (enhanceButton) enhanceButton->onClick.Subscribe(this, &SelectEquipCardWindow::OpenEnhance);
    enhanceCardWindow->onEnhance.Subscribe(this, [this] {
        // Copied before OpenList, which resets the choice and may settle on the worn card instead.
        // The shared pointer also keeps the card alive through the wait.
        const std::shared_ptr<CardInstance> remembered = selectedCard;
        // A worn card may have gained levels or a star, or been fed away.
        if (LoadoutCard::instance) LoadoutCard::instance->RefreshEquipped();
        OpenList(-1);
        ExtendedBehaviour::WaitSeconds(*this, reselectDelay, [this, remembered] {
            if (!remembered) return;
            // The rebuilt list names each entry after its card, so that the mark goes back onto it too.
            SelectCard(remembered, cardButtonPref->Parent()->Find(remembered->id));
        });
    });
}

// Rebuilds the whole list. A negative argument leaves idPos as it was, so the slot shown last is
// listed again.
void SelectEquipCardWindow::OpenList(int _idPos) {
    if (_idPos >= 0) idPos = _idPos;
    // Choice and mark are dropped before the old entries are destroyed, so that the first
    // SelectCard below has no old entry to unmark.
    selectedCard = nullptr;
    selectedCardTransform = nullptr;
    cardButtonPref->SetActive(true);
    if (!Self().IsActive()) Transition::Show(Self());
    SceneObject& list = *cardButtonPref->Parent();
    // Runs backwards so that a removal does not shift the children still to be visited. Child 0 is
    // spared, so the template has to stay first in the list.
    for (int child = list.ChildCount() - 1; child >= 1; --child) list.Child(child).DestroyNow();

    const std::string& worn = CharacterSelect::SelectedCharacterProgress().equippedCards.at(static_cast<size_t>(idPos));
    for (const auto& [id, card] : CardSystem::Instance().ownedCards) {
        // The position of a card uses the same numbering as the hero's slots; EquipSelectedCard
        // relies on this as well.
        if (static_cast<int>(card->cardStatus->position) != idPos) continue;
        const Ref<Button> entry = LoadoutCard::instance->ShowSmallCard(*card, list);
        // The entry carries the card's unique id as its name, which the handler in OnCreate
        // searches for after an enhance.
        entry->Self().SetName(id);
        const Ref<SceneObject> object = &entry->Self();
        entry->onClick.Subscribe(this, [this, card, object] { SelectCard(card, object); });
        // The worn card is chosen when the loop meets it. With an empty slot the first fitting
        // card is chosen, and the check on selectedCard stops later ones from replacing it.
        if (id == worn || (worn.empty() && !selectedCard)) SelectCard(card, object);
    }
    cardButtonPref->SetActive(false);
    // SelectCard redraws by itself, so this is needed only when nothing was chosen, to clear the
    // texts of the previous slot.
    if (!selectedCard) Redraw();
}

// Unmarks the old entry, takes over whichever arguments are not null, then marks and redraws.
// Passing null for both thus refreshes the texts of the present card, as Upgrade and ResetLevel
// do.
void SelectEquipCardWindow::SelectCard(std::shared_ptr<CardInstance> cardInstance, Ref<SceneObject> cardButton) {
    if (selectedCardTransform) {
        // An entry without a "Selected" child is simply left unmarked.
        if (const Ref<SceneObject> mark = selectedCardTransform->Find("Selected")) mark->SetActive(false);
    }
    if (cardInstance) selectedCard = std::move(cardInstance);
    if (cardButton) selectedCardTransform = cardButton;
    if (selectedCardTransform) {
        if (const Ref<SceneObject> mark = selectedCardTransform->Find("Selected")) mark->SetActive(true);
    }
    Redraw();
}

// Fills every text from the chosen card, or blanks them and disables the enhance button when there
// is none.
void SelectEquipCardWindow::Redraw() {
    if (enhanceButton) enhanceButton->SetInteractable(selectedCard != nullptr);
    if (!selectedCard) {
        for (const Ref<Label>& text : {subStatText, setStatText, basicStatText}) text->SetText("");
        cardNameText->SetText(LanguageController::Translate("No card chosen"));
        return;
    }
    CardStatus& definition = *selectedCard->cardStatus;
    subStatText->SetText(definition.BaseSkill().GetDescription() + "\n" +
                         SkillStatus::PrintAll(selectedCard->RandomStatuses()));
    // Stays empty for a card without a set, which clears the text left by the card before it.
    std::string sets;
    if (definition.cardSet) {
        sets = "[2-Pieces] " + definition.cardSet->Status2().GetDescription() + "\n[3-Pieces] " +
               definition.cardSet->Status3().GetDescription();
    }
    setStatText->SetText(sets);
    basicStatText->SetText(selectedCard->PrintBasicStatus(false));
    cardNameText->SetText(
        fmt::format("{} / Lv. {}", LanguageController::Translate(definition.Name()), selectedCard->level));
}

void SelectEquipCardWindow::ViewDetail() {
    if (selectedCard) ItemDetails::ShowItemDetails(selectedCard->cardStatus->id, false, selectedCard->id);
}

// Writes to the slot given by the card's own position, not to idPos.
void SelectEquipCardWindow::EquipSelectedCard() {
    if (!selectedCard) return;
    std::string& slot = CharacterSelect::SelectedCharacterProgress().equippedCards.at(
        static_cast<size_t>(selectedCard->cardStatus->position));
    // Works as a toggle: with "a" in the slot, choosing "a" empties it, while choosing "b"
    // replaces it.
    slot = slot == selectedCard->id ? "" : selectedCard->id;
    // Follows the write to the slot, because the loadout reads the ids from progress again.
    if (LoadoutCard::instance) LoadoutCard::instance->RefreshEquipped();
    Transition::Hide(Self());
    // Without a choice, the other buttons do nothing until OpenList makes a new one.
    selectedCard = nullptr;
    DataStorage::Save();
}

// Stops at the cap of the card's present evolve stage and spends nothing.
void SelectEquipCardWindow::Upgrade() {
    if (!selectedCard || selectedCard->level >= selectedCard->MaxLevel()) return;
    ++selectedCard->level;
    DataStorage::Save();
    SelectCard(nullptr, nullptr);
}

void SelectEquipCardWindow::ResetLevel() {
    if (!selectedCard) return;
    selectedCard->level = 1;
    DataStorage::Save();
    SelectCard(nullptr, nullptr);
}

void SelectEquipCardWindow::OpenEnhance() {
    if (selectedCard) enhanceCardWindow->OpenEnhance(selectedCard);
}
