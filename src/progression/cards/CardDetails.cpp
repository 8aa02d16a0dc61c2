/*
 * Fills a details panel for one card and switches its skill text between three tabs. Show picks
 * the card to present, either the owned instance or a fresh one built from the definition, and
 * keeps it in `cardInstance`. The three tab handlers read that shared field, so they do nothing
 * until Show has found a card. Each handler writes the same `skillText` and then marks its own tab
 * through SelectButton.
 */
#include "progression/cards/CardDetails.h"

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardSet.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/inventory/Item.h"

REGISTER_TYPE(CardDetails);

namespace {

// Both colours are white and differ only in alpha, so an unlit star stays active but is invisible.
constexpr Color litStar{1, 1, 1, 1};
constexpr Color unlitStar{1, 1, 1, 0};

}  // namespace

void CardDetails::Describe(Type<CardDetails>& type) {
    type.Field("icon", &CardDetails::icon);
    type.Field("nameText", &CardDetails::nameText);
    type.Field("basicStatText", &CardDetails::basicStatText);
    type.Field("skillText", &CardDetails::skillText);
    type.Field("levelText", &CardDetails::levelText);
    type.Field("basicSkillButton", &CardDetails::basicSkillButton);
    type.Field("setSkillButton", &CardDetails::setSkillButton);
    type.Field("subSkillButton", &CardDetails::subSkillButton);
    type.Field("selectedMaterial", &CardDetails::selectedMaterial);
    type.Field("stars", &CardDetails::stars);
}

void CardDetails::OnCreate() {
    basicSkillButton->onClick.Subscribe(this, &CardDetails::ShowBasicSkill);
    setSkillButton->onClick.Subscribe(this, &CardDetails::ShowSetSkill);
    subSkillButton->onClick.Subscribe(this, &CardDetails::ShowSubSkill);
}

// Child 0 must hold the frames and child 1 the filled stars, matched by index. With a MaxEvolve of
// 4, an evolve of 2 and six frames, frames 0 to 3 show, stars 0 and 1 are lit, and stars 2 and 3
// are transparent.
void CardDetails::SetStars(SceneObject& stars, const CardInstance& cardInstance) {
    SceneObject& frames = stars.Child(0);
    SceneObject& filled = stars.Child(1);
    const int shown = cardInstance.cardStatus->MaxEvolve();
    for (int star = 0; star < frames.ChildCount(); ++star) {
        frames.Child(star).SetActive(star < shown);
        // There may be fewer filled stars than frames; the surplus frames are still switched on or
        // off.
        if (star >= filled.ChildCount()) continue;
        filled.Child(star).SetActive(star < shown);
        if (const Ref<Image> image = filled.Child(star).GetComponent<Image>())
            image->SetColor(star < cardInstance.evolve ? litStar : unlitStar);
    }
}

void CardDetails::Show(const Item& currentItem, [[maybe_unused]] bool fromInventory, const std::string& uniqueId) {
    Self().SetActive(true);
    nameText->SetText(LanguageController::Translate(currentItem.itemData->itemName));
    const Ref<CardStatus> definition = CardSystem::Instance().allCardStatus.ValueOr(currentItem.Id());
    if (!definition) return;
    const std::shared_ptr<CardInstance> owned =
        uniqueId.empty() ? nullptr : CardSystem::Instance().ownedCards.ValueOr(uniqueId);
    // The owned instance is shared with the store, not copied. An empty or unknown unique id leads
    // to the other branch, where the defaults give level 1 and evolve 0.
    if (owned) {
        cardInstance = owned;
    } else {
        cardInstance = std::make_shared<CardInstance>();
        cardInstance->cardStatus = definition;
    }
    // A card built from the definition has drawn no random statuses, so its tab is hidden.
    subSkillButton->Self().SetActive(owned != nullptr);
    levelText->SetText(fmt::format("Lv. {}/{}", cardInstance->level, cardInstance->MaxLevel()));
    SetStars(*stars, *cardInstance);
    basicStatText->SetText(cardInstance->PrintBasicStatus(true));
    icon->SetSprite(definition->fullSprite);
    // Runs last because it needs `cardInstance`, and it puts every newly shown card on the first
    // tab.
    ShowBasicSkill();
}

void CardDetails::SelectButton(Ref<Button> button) {
    for (const Ref<Button>& tab : {basicSkillButton, setSkillButton, subSkillButton}) {
        if (const Ref<Image> look = tab->GetComponent<Image>())
            look->SetOverrideSprite(tab == button ? selectedMaterial : nullptr);
    }
}

void CardDetails::ShowBasicSkill() {
    if (!cardInstance) return;
    skillText->SetText(cardInstance->cardStatus->BaseSkill().GetDescription());
    SelectButton(basicSkillButton);
}

void CardDetails::ShowSetSkill() {
    if (!cardInstance) return;
    const Ref<CardSet> set = cardInstance->cardStatus->cardSet;
    // The same set is passed for both bonuses, so the text describes the full set whatever a hero
    // wears.
    skillText->SetText(set ? CardSet::PrintBonuses(set.Get(), set.Get()) : "");
    SelectButton(setSkillButton);
}

void CardDetails::ShowSubSkill() {
    if (!cardInstance) return;
    skillText->SetText(SkillStatus::PrintAll(cardInstance->RandomStatuses()));
    SelectButton(subSkillButton);
}
