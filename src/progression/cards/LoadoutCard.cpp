/*
 * Shows the cards that the selected hero wears and turns them into skills. The hero's progress
 * holds only card ids, and each use looks them up again among the owned cards, so nothing here
 * caches a card. The fields name the parts of the first slot alone, and PartOf finds their
 * counterparts in the other slots. A change to the worn ids shows up once RefreshEquipped runs,
 * which whoever changes them has to call. The static functions read progress and need no live
 * component.
 */
#include "progression/cards/LoadoutCard.h"

#include "app/language/LanguageController.h"
#include "combat/skills/SkillStatus.h"
#include "combat/stats/StatusContainerData.h"
#include "data/hub/DataStorage.h"
#include "data/utility/ExtendedBehaviour.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/cards/CardDetails.h"
#include "progression/cards/CardSet.h"
#include "progression/cards/CardStatus.h"
#include "progression/cards/CardSystem.h"
#include "progression/cards/SelectEquipCardWindow.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"

REGISTER_TYPE(LoadoutCard);

namespace {

// BaseSkill and the set bonuses are handed out as const, while the list of statuses takes mutable
// refs. The ref points at the definition's own skill, not a copy, so a change made through it
// would reach every card of that definition.
Ref<SkillStatus> RefOf(const SkillStatus& skill) {
    return const_cast<SkillStatus*>(&skill);
}

}  // namespace

void LoadoutCard::Describe(Type<LoadoutCard>& type) {
    type.Field("equipCardButtons", &LoadoutCard::equipCardButtons);
    type.Field("swapButton", &LoadoutCard::swapButton);
    type.Field("characterImageButton", &LoadoutCard::characterImageButton);
    type.Field("nameText", &LoadoutCard::nameText);
    type.Field("levelText", &LoadoutCard::levelText);
    type.Field("stars", &LoadoutCard::stars);
    type.Field("emptySlot", &LoadoutCard::emptySlot);
    type.Field("selectCardWindow", &LoadoutCard::selectCardWindow);
    type.Field("cardSetDesc", &LoadoutCard::cardSetDesc);
    type.Field("noSetBonus", &LoadoutCard::noSetBonus);
    type.Field("smallCardPref", &LoadoutCard::smallCardPref);
    type.Action("RefreshEquipped", &LoadoutCard::RefreshEquipped);
    type.Action("SlotEquipClick", &LoadoutCard::SlotEquipClick);
}

// The slot must be within the hero's equippedCards, since `at` throws otherwise. An empty id means
// an empty slot and skips the lookup.
std::shared_ptr<CardInstance> LoadoutCard::GetEquippedCard(int slot) {
    const std::string& id = CharacterSelect::SelectedCharacterProgress().equippedCards.at(static_cast<size_t>(slot));
    if (id.empty()) return nullptr;
    return CardSystem::Instance().ownedCards.ValueOr(id);
}

// Walks the slots in order and tallies sets on the way, so a bonus is added right after the card
// that completes it. Both out parameters are cleared first and stay null when no bonus is reached.
StatusContainerData LoadoutCard::GetCardStatusData(Ref<CardSet>& set2, Ref<CardSet>& set3) {
    StatusContainerData data;
    set2 = nullptr;
    set3 = nullptr;
    // Holds the number of cards of a set beyond its first, not the number of cards.
    std::vector<std::pair<Ref<CardSet>, int>> counts;
    const size_t slots = CharacterSelect::SelectedCharacterProgress().equippedCards.size();
    for (size_t slot = 0; slot < slots; ++slot) {
        const std::shared_ptr<CardInstance> card = GetEquippedCard(static_cast<int>(slot));
        // An empty slot, a card no longer owned or one without a definition adds no skills and
        // does not count towards a set.
        if (!card || !card->cardStatus) continue;
        CardStatus& definition = *card->cardStatus;
        data.skillStatuses.push_back(RefOf(definition.BaseSkill()));
        for (const Ref<SkillStatus>& status : card->RandomStatuses()) data.skillStatuses.push_back(status);
        if (!definition.cardSet) continue;
        auto counted = std::ranges::find(counts, definition.cardSet, &std::pair<Ref<CardSet>, int>::first);
        // The first card of a set only opens its tally at 0. With sets A, B, A the third card
        // raises A to 1, which gives the two-card bonus; with A, A, A the tally ends at 2, so both
        // bonuses are in the list and set2 and set3 both name A.
        if (counted == counts.end()) {
            counts.emplace_back(definition.cardSet, 0);
            continue;
        }
        ++counted->second;
        if (counted->second == 1) {
            data.skillStatuses.push_back(RefOf(definition.cardSet->Status2()));
            set2 = definition.cardSet;
        } else if (counted->second == 2) {
            data.skillStatuses.push_back(RefOf(definition.cardSet->Status3()));
            set3 = definition.cardSet;
        }
    }
    return data;
}

StatusContainerData LoadoutCard::GetCardStatusData() {
    Ref<CardSet> set2;
    Ref<CardSet> set3;
    return GetCardStatusData(set2, set3);
}

void LoadoutCard::OnCreate() {
    instance = this;
}

// The slot number is captured by value in each handler, as the loop variable is gone by the time
// of a click.
void LoadoutCard::OnStart() {
    for (int slot = 0; slot < static_cast<int>(equipCardButtons.size()); ++slot) {
        PartOf(slot, swapButton)->onClick.Subscribe(this, [this, slot] { SlotEquipClick(slot); });
        // The empty-slot art need not be a button; where it is one, it opens the same chooser as
        // the swap button.
        if (const Ref<Button> empty = PartOf(slot, emptySlot)->GetComponent<Button>())
            empty->onClick.Subscribe(this, [this, slot] { SlotEquipClick(slot); });
        // The card is looked up at the click rather than captured here, so the details follow
        // later changes of equipment.
        PartOf(slot, characterImageButton)->onClick.Subscribe(this, [slot] {
            if (const auto card = GetEquippedCard(slot))
                ItemDetails::ShowItemDetails(card->cardStatus->id, false, card->id);
        });
    }
    RefreshEquipped();
}

// Takes the path of the part below the first slot's button and follows it below the button of the
// wanted slot. All slots therefore need the same hierarchy and object names under their buttons;
// renaming a part in one slot alone breaks the lookup.
Ref<SceneObject> LoadoutCard::PartOf(int slot, const Ref<SceneObject>& part) const {
    if (slot == 0) return part;
    return equipCardButtons[slot]->Self().Find(ExtendedBehaviour::GetPath(*part, &equipCardButtons[0]->Self()));
}

template <class T>
Ref<T> LoadoutCard::PartOf(int slot, const Ref<T>& part) const {
    if (slot == 0) return part;
    return ExtendedBehaviour::GetComponentOfTemplate<T>(equipCardButtons[slot]->Self(), part->Self(),
                                                        equipCardButtons[0]->Self());
}

// Spawns a fresh copy on each call, which the caller has to clear away. The template must have
// children named "Icon", "Stars", "Frames" and "Level Text", and a Button on its root for the
// returned ref to be of use.
Ref<Button> LoadoutCard::ShowSmallCard(const CardInstance& card, SceneObject& parent) const {
    const Ref<SceneObject> small = Spawn(smallCardPref, &parent);
    small->SetActive(true);
    small->At("Icon").GetComponent<Image>()->SetSprite(card.cardStatus->GetIconSprite());
    CardDetails::SetStars(small->At("Stars"), card);
    // The rarity doubles as the index of the frame to show, so the children of "Frames" must stand
    // in the order of the rarity values: rarity 2 lights the third child and turns the others off.
    const int rarity = static_cast<int>(Inventory::GetItem(card.cardStatus->id)->itemData->rarity);
    SceneObject& frames = small->At("Frames");
    for (int frame = 0; frame < frames.ChildCount(); ++frame) frames.Child(frame).SetActive(frame == rarity);
    small->At("Level Text").GetComponent<Label>()->SetText(fmt::format("Lv {}", card.level));
    return small->GetComponent<Button>();
}

// Safe to repeat, as it sets the visibility of both the empty and the filled look on every pass
// and spawns nothing.
void LoadoutCard::RefreshEquipped() {
    for (int slot = 0; slot < static_cast<int>(equipCardButtons.size()); ++slot) {
        const std::shared_ptr<CardInstance> card = GetEquippedCard(slot);
        PartOf(slot, emptySlot)->SetActive(!card);
        PartOf(slot, characterImageButton)->Self().SetActive(card != nullptr);
        PartOf(slot, nameText)->Self().SetActive(card != nullptr);
        PartOf(slot, stars)->Parent()->SetActive(card != nullptr);
        // The visibility above has to be set for empty slots too; from here on the card is
        // dereferenced.
        if (!card) continue;
        PartOf(slot, characterImageButton)->GetComponent<Image>()->SetSprite(card->cardStatus->fullSprite);
        PartOf(slot, nameText)->SetText(LanguageController::Translate(card->cardStatus->Name()));
        PartOf(slot, levelText)->SetText(fmt::format("LV. {}", card->level));
        CardDetails::SetStars(*PartOf(slot, stars), *card);
    }
    Ref<CardSet> set2;
    Ref<CardSet> set3;
    // Called for the two set names alone; the list of skills is dropped.
    GetCardStatusData(set2, set3);
    cardSetDesc->SetText(CardSet::PrintBonuses(set2.Get(), set3.Get()));
    // Two cards are the smallest bonus, so a null set2 means that there is none at all.
    if (noSetBonus) noSetBonus->SetActive(!set2);
}

void LoadoutCard::SlotEquipClick(int id) {
    selectCardWindow->OpenList(id);
}
