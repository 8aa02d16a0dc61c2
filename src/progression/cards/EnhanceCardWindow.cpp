/*
 * Lets the player feed owned cards to one card for experience, or evolve it once its level reaches
 * the cap. OpenEnhance sets `enhancedCard`, and RegenerateList then rebuilds the window around it,
 * showing either the material list or the evolve panel. Clicking a material toggles it in
 * `selectedCards` and previews the resulting level. Enhance and Evolve change the card, save,
 * rebuild the window and only then raise `onEnhance`, so listeners find the finished state.
 */
#include "progression/cards/EnhanceCardWindow.h"

#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/ExpCard.h"
#include "progression/cards/LoadoutCard.h"

REGISTER_TYPE(EnhanceCardWindow);

void EnhanceCardWindow::Describe(Type<EnhanceCardWindow>& type) {
    type.Field("materialList", &EnhanceCardWindow::materialList);
    type.Field("materialPanel", &EnhanceCardWindow::materialPanel);
    type.Field("statusText", &EnhanceCardWindow::statusText);
    type.Field("visualStatusText", &EnhanceCardWindow::visualStatusText);
    type.Field("fullSprite", &EnhanceCardWindow::fullSprite);
    type.Field("evolveWindow", &EnhanceCardWindow::evolveWindow);
    type.Field("evolveHint", &EnhanceCardWindow::evolveHint);
    type.Field("fullyEvolvedNote", &EnhanceCardWindow::fullyEvolvedNote);
    type.Field("enhanceButton", &EnhanceCardWindow::enhanceButton);
    type.Field("evolveButton", &EnhanceCardWindow::evolveButton);
    type.Field("expCard", &EnhanceCardWindow::expCard);
    type.Field("onEnhance", &EnhanceCardWindow::onEnhance);
    type.Action("Enhance", &EnhanceCardWindow::Enhance);
    type.Action("Evolve", &EnhanceCardWindow::Evolve);
    type.Action("RegenerateList", &EnhanceCardWindow::RegenerateList);
}

void EnhanceCardWindow::OnCreate() {
    // References left unset in the scene are filled in: the ExpCard from this object, the panel
    // from the list's parent.
    if (!expCard) expCard = GetComponent<ExpCard>();
    if (!materialPanel) materialPanel = materialList->Parent();
    if (enhanceButton) enhanceButton->onClick.Subscribe(this, &EnhanceCardWindow::Enhance);
    if (evolveButton) evolveButton->onClick.Subscribe(this, &EnhanceCardWindow::Evolve);
}

// The card must not be null. `expCard` gets its card before RegenerateList, which asks it to
// refresh.
void EnhanceCardWindow::OpenEnhance(std::shared_ptr<CardInstance> cardInstance) {
    Transition::Show(Self());
    enhancedCard = std::move(cardInstance);
    fullSprite->SetSprite(enhancedCard->cardStatus->fullSprite);
    expCard->SetCard(enhancedCard->id);
    RegenerateList();
}

// Drops the selection along with the buttons, so anything needed from `selectedCards` must be read
// before this call. Clearing comes ahead of the null check, so the list is emptied even when no
// card has been opened.
void EnhanceCardWindow::RegenerateList() {
    ExtendedBehaviour::ClearAllChild(*materialList, 0, true, true);
    cardButtons.clear();
    selectedCards.clear();
    if (!enhancedCard) return;
    statusText->SetText(enhancedCard->PrintBasicStatus(true));
    visualStatusText->Self().SetActive(false);
    expCard->RefreshExp();
    const bool atCap = enhancedCard->level >= enhancedCard->MaxLevel();
    materialPanel->SetActive(!atCap);
    evolveWindow->SetActive(atCap);
    // Past the last stage the cap would still rise, while the stars could show no more.
    const bool canEvolve = enhancedCard->evolve < enhancedCard->cardStatus->MaxEvolve();
    if (evolveButton) evolveButton->Self().SetActive(canEvolve);
    if (evolveHint) evolveHint->SetActive(canEvolve);
    if (fullyEvolvedNote) fullyEvolvedNote->SetActive(!canEvolve);
    // A card at its cap takes no materials, so no buttons are built.
    if (atCap) return;
    for (const auto& [id, card] : CardSystem::Instance().ownedCards) {
        // Keeps the card from being fed to itself; comparing pointers works for a card that came
        // from the store.
        if (card == enhancedCard) continue;
        const Ref<Button> entry = LoadoutCard::instance->ShowSmallCard(*card, *materialList);
        entry->Self().SetName(id);
        cardButtons.emplace_back(card, &entry->Self());
        // The lambda holds its own share in the card, so the click handler does not depend on the
        // loop variable.
        entry->onClick.Subscribe(this, [this, card] { SelectCard(card); });
    }
}

// A second click on the same card takes it out again. The preview is recomputed from the whole
// selection each time, not adjusted by one card.
void EnhanceCardWindow::SelectCard(const std::shared_ptr<CardInstance>& id) {
    const auto chosen = std::ranges::find(selectedCards, id);
    const bool picked = chosen == selectedCards.end();
    if (picked) {
        selectedCards.push_back(id);
    } else {
        selectedCards.erase(chosen);
    }
    expCard->SetVisualExp(TotalExp());
    const int previewLevel = expCard->GetVisualLevel();
    // The preview shows only when the selection would raise the level: at level 7 a preview of 7
    // stays hidden, one of 8 appears.
    visualStatusText->Self().SetActive(previewLevel > enhancedCard->level);
    visualStatusText->SetText(enhancedCard->PrintBasicStatus(false, previewLevel));
    for (const auto& [card, button] : cardButtons) {
        if (card == id && button) button->At("Selected").SetActive(picked);
    }
}

float EnhanceCardWindow::TotalExp() const {
    float total = 0;
    for (const std::shared_ptr<CardInstance>& card : selectedCards) total += card->GetExpGiven();
    return total;
}

void EnhanceCardWindow::Enhance() {
    if (!enhancedCard) return;
    const float gained = TotalExp();
    // This copy shares ownership of the fed cards, so each id passed by reference to RemoveCard
    // stays valid after the store lets its card go.
    const std::vector<std::shared_ptr<CardInstance>> fed = selectedCards;
    // Clears the previewed experience before the real gain is added.
    expCard->SetVisualExp(0);
    expCard->ExpPlus(gained);
    for (const std::shared_ptr<CardInstance>& card : fed) CardSystem::RemoveCard(card->id);
    visualStatusText->Self().SetActive(false);
    DataStorage::Save();
    RegenerateList();
    onEnhance.Raise();
}

void EnhanceCardWindow::Evolve() {
    // Guards the last stage here as well as on the button, since GetMaxLevel would go on rising by
    // 5 for each stage past it.
    if (!enhancedCard || enhancedCard->evolve >= enhancedCard->cardStatus->MaxEvolve()) return;
    // Levels are counted anew in each stage. The finished one still counts through `evolve`, both
    // in GetBaseStatus and in GetExpGiven.
    enhancedCard->level = 1;
    ++enhancedCard->evolve;
    DataStorage::Save();
    RegenerateList();
    onEnhance.Raise();
}
