/*
 * Answers which hero is playing and draws the hero panel from that answer. The static functions
 * read the save, or the trial statics while those are set, so the panel and other callers see the
 * same hero. Choosing a hero, by name or by scrolling, writes the save first and then redraws,
 * because the redraw looks the hero up again instead of being handed one. Each redraw replaces the
 * model in the scene, and the new model becomes the one that the next redraw replaces. Event
 * scenes are offered separately, shortly after the start.
 */
#include "progression/characters/CharacterSelect.h"

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "combat/player/PlayerController.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/bond/BondLevel.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemDetails.h"
#include "progression/inventory/ItemSlotPref.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

constexpr float firstOfferDelay = 0.5f;
constexpr float startDelay = 0.5f;
/// The heroes who join through an event, each with a scene of her own.
constexpr std::array eventHeroes{"Vuvoru", "Rado"};

}  // namespace

// The saved name is looked up even during a trial, and a name that matches no key ends in the same
// fallback as an empty one. Vovev must therefore be among allCharacters.
Ref<CharacterInfo> CharacterSelect::SelectedCharacter() {
    const auto& characters = DataStorage::instance->allCharacters;
    const Ref<CharacterInfo> saved = characters.ValueOr(DataStorage::currentData->selectedCharacter);
    if (!saved) return characters.At("Vovev");
    return trialSelectedCharacter ? trialSelectedCharacter : saved;
}

void CharacterSelect::SetSelectedCharacter(const CharacterInfo& character) {
    DataStorage::currentData->selectedCharacter = character.Name();
    DataStorage::Save();
}

// While a trial is set, changes made through this reference land in the trial's record and not in
// the save. Don't keep the reference beyond the trial, whose record may go with it.
CharacterProgressSecure& CharacterSelect::SelectedCharacterProgress() {
    return trialCharacter ? *trialCharacter : CharacterProgressSecure::Current();
}

// A hero who is no starter is owned as an inventory item whose id is her name in lower case:
// "Vuvoru" is unlocked once the quantity of "vuvoru" is above 0.
bool CharacterSelect::IsCharacterUnlocked(const std::string& charName) {
    return IsStarter(charName) || Inventory::GetItemQty(Text::ToLower(charName)) > 0;
}

bool CharacterSelect::IsStarter(const std::string& charName) {
    return Text::EqualsIgnoringCase(charName, "Vovev") || Text::EqualsIgnoringCase(charName, "Zod");
}

void CharacterSelect::Describe(Type<CharacterSelect>& type) {
    type.Field("audioSource", &CharacterSelect::audioSource);
    type.Field("equippedWeaponsIcons", &CharacterSelect::equippedWeaponsIcons);
    type.Field("bondText", &CharacterSelect::bondText);
    type.Field("bondBar", &CharacterSelect::bondBar);
    type.Field("bondLevel", &CharacterSelect::bondLevel);
    type.Field("selectedCharacterPos", &CharacterSelect::selectedCharacterPos);
    type.Field("levelCharacterText", &CharacterSelect::levelCharacterText);
    type.Field("characterNameText", &CharacterSelect::characterNameText);
    type.Field("stageDetailWindow", &CharacterSelect::stageDetailWindow);
    type.Field("indexWeaponShown", &CharacterSelect::indexWeaponShown);
    type.Action("SelectCharacter", &CharacterSelect::SelectCharacter);
    type.Action("ScrollCharacter", &CharacterSelect::ScrollCharacter);
    type.Action("ChangeWeaponShown", &CharacterSelect::ChangeWeaponShown);
    type.Action("RefreshSelectedCharacter", &CharacterSelect::RefreshSelectedCharacter);
    type.Action("RefreshCharacter", &CharacterSelect::RefreshCharacter);
    type.Action("ButtonStart", &CharacterSelect::ButtonStart);
}
REGISTER_TYPE(CharacterSelect);

void CharacterSelect::OnStart() {
    Delay(firstOfferDelay, [this] { RefreshCharacter(); });
    DataStorage::Save();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    // Selecting the hero who is already current draws the panel by the same path as a later
    // choice, and writes the save once more.
    if (const Ref<CharacterInfo> character = SelectedCharacter()) SelectCharacter(character->Name());
}

void CharacterSelect::RefreshEquippedWeapons(std::span<const Ref<ItemSlotPref>> equippedWeaponsIcons,
                                             std::span<const std::string> equippedWeapons,
                                             std::span<const int> overrideLevel) {
    // The icons set the count. With four icons and two weapons, places 2 and 3 read an empty id
    // and are hidden; weapons beyond the last icon are not shown.
    for (int i = 0; i < std::ssize(equippedWeaponsIcons); ++i) {
        ItemSlotPref& slot = *equippedWeaponsIcons[i];
        const std::string id = i < std::ssize(equippedWeapons) ? equippedWeapons[i] : "";
        const Ref<Weapon> weapon = id.empty() ? nullptr : DataStorage::allWeaponsDict.ValueOr(id);
        slot.Self().SetActive(static_cast<bool>(weapon));
        if (!weapon) continue;

        const int level = i < std::ssize(overrideLevel) ? overrideLevel[i] : 0;
        Inventory::ShowItem(id, 0, slot);
        // The same slots are filled again on later refreshes. Without clearing, a tap would also
        // open the details of the weapon shown before.
        slot.button->onClick.ClearAll();
        slot.button->onClick.Subscribe(&slot, [id, level] { ItemDetails::ShowWeaponDetails(id, level); });
        // Level 0 means no override, so the weapon's own level shows. An override of 12 on a
        // weapon whose maximum is 10 shows "Lv 10", while the details still receive 12.
        const int shownLevel = level > 0 ? std::min(level, weapon->MaxLevel()) : weapon->Level();
        slot.qty->SetText(LanguageController::Format("Lv {0}", shownLevel));
    }
}

// An unknown name is logged and leaves both the save and the panel as they were.
void CharacterSelect::SelectCharacter(const std::string& chooseCharacter) {
    const Ref<CharacterInfo> character = DataStorage::instance->allCharacters.ValueOr(chooseCharacter);
    if (!character) return Log::Error("{} is no hero", chooseCharacter);
    SetSelectedCharacter(*character);
    RefreshSelectedCharacter();
}

void CharacterSelect::ScrollCharacter(int x) {
    std::vector<std::string> names;
    for (const auto& [name, character] : DataStorage::instance->allCharacters) names.push_back(name);
    const int count = static_cast<int>(names.size());
    const int at = static_cast<int>(std::ranges::find(names, SelectedCharacter()->Name()) - names.begin());
    for (int step = 1; step <= count; ++step) {
        // Adding count after the first remainder keeps the index in range when x is negative: with
        // five heroes, place 0 and x = -1, step 1 gives -1, then 4; if that hero is locked, step 2
        // gives 3. The last step comes back to the place it started from.
        const std::string& name = names[((at + step * x) % count + count) % count];
        if (IsCharacterUnlocked(name)) return SelectCharacter(name);
    }
}

// The index wraps at weaponSlots and is kept when the hero changes, so the next hero appears with
// the weapon at the same place in her own list.
void CharacterSelect::ChangeWeaponShown() {
    indexWeaponShown = (indexWeaponShown + 1) % CharacterProgressSecure::weaponSlots;
    RefreshSelectedCharacter();
}

void CharacterSelect::RefreshSelectedCharacter() {
    CharacterProgressSecure& progress = SelectedCharacterProgress();
    if (bondLevel) bondLevel->SetCharacter(progress);
    if (bondText) bondText->SetText(fmt::format("{}", progress.bond));
    if (bondBar) bondBar->SetFillAmount(progress.bond / 100);
    if (levelCharacterText) levelCharacterText->SetText(LanguageController::Format("Lv {0}", progress.level));
    RefreshEquippedWeapons(equippedWeaponsIcons, progress.equippedWeapons);

    const Ref<CharacterInfo> character = SelectedCharacter();
    if (characterNameText) characterNameText->SetText(LanguageController::Translate(character->Name()));
    // The old object supplies position, rotation, parent, scale and sibling order, so it has to
    // live until the new model has copied them. selectedCharacterPos must be set before the first
    // refresh.
    const Ref<SceneObject> old = selectedCharacterPos;
    const Ref<SceneObject> model = Spawn(character->pref, old->Position(), old->Rotation(), old->Parent());
    model->SetLocalScale(old->LocalScale());
    model->SetSiblingIndex(old->SiblingIndex());
    model->SetActive(!stageDetailWindow || stageDetailWindow->IsActive());
    old->DestroyNow();
    selectedCharacterPos = model;

    // This list belongs to the hero in the game's data and is separate from the equipped weapons
    // shown in the icons. An empty place leaves her without a weapon and without a pose trigger.
    const Ref<Weapon> weapon = DataStorage::instance->characterWeapons.At(character->Name())[indexWeaponShown];
    if (!weapon) return;
    const Ref<Weapon> held = PlayerController::SpawnWeapon(weapon, *model);
    if (const Ref<Animator> animator = model->GetComponent<Animator>())
        animator->SetTrigger(EnumName(held->weaponData->weaponType));
}

// Asks at most one question per call. If Vuvoru and Rado have both just joined, the first call
// asks about Vuvoru; a refusal calls this again, which finds her marked and goes on to Rado.
void CharacterSelect::RefreshCharacter() {
    for (const std::string hero : eventHeroes) {
        const std::string begin = "Event " + hero + " Begin";
        const std::string end = "Event " + hero + " End";
        std::vector<std::string>& watched = DataStorage::currentData->conversationsWatched;
        if (!IsCharacterUnlocked(hero) || Lists::Contains(watched, begin)) continue;
        // Both parts are marked before the question is put, so a refusal counts as well and the
        // repeated call cannot ask about the same hero again.
        watched.push_back(begin);
        watched.push_back(end);
        // A question replaces the one before it, so the next hero's waits for this answer, or for the next visit.
        PopUp::Confirmation(
            LanguageController::Format("Do you want to watch {0} Character scene?", hero),
            [begin, end] {
                // The names are captured by value because the loop's strings are gone by the time
                // the player answers. The end part is handed over as a callback instead of being
                // started alongside the beginning.
                DialogueSystem::PlayConversation(begin, false, [end] { DialogueSystem::PlayConversation(end); });
            },
            [self = Ref(this)] {
                // The panel may have been destroyed while the question was open.
                if (self) self->RefreshCharacter();
            });
        return;
    }
}

void CharacterSelect::ButtonStart(const std::string& stage) {
    StartRoutine(StartingGame(stage));
}

// The id is taken by value: the routine goes on after ButtonStart has returned, when a reference
// to the caller's string could dangle.
Routine CharacterSelect::StartingGame(std::string stage) {
    if (audioSource) audioSource->Play();
    co_await Wait::Seconds(startDelay);
    StageSpawner::LoadStageData(stage, true, false);
}
