/*
 * Draws a set of hero offers for a new run, shows each as a card, and writes the one the player
 * clicks into the run record. Offer clears the old cards, then MakeOffer and ShowOffer run in turn
 * for each index, so newCharacters grows by one offer at a time and MakeOffer can check it for
 * heroes already taken. Choose fills RoguelikeSaveData first and refreshes the status window
 * afterwards, because that window stays hidden while the record has no hero.
 */
#include "roguelike/run/RoguelikeCharacterChoice.h"

#include <optional>

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/GlobalRandom.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/characters/TemplatePreviewEquip.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"
#include "roguelike/guild/RoguelikeGuildUpgrade.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeStatusWindow.h"

namespace {

constexpr float featuredChance = 0.5f;

// With the outfit and first weapon preset, MakeOffer skips the outfit draw and starts filling
// weapons at slot 1.
const RoguelikeCharacterChoice::CharacterChoice featuredVovev{CharacterNames::Vovev, "beast_tamer", {"slime_tamer"}};
const RoguelikeCharacterChoice::CharacterChoice featuredVuvoru{CharacterNames::Vuvoru, "dark_knight", {"shadow_spear"}};

std::vector<std::string> WeaponIds(bool meleeOnly) {
    std::vector<std::string> ids;
    for (const Ref<Weapon>& weapon : GlobalReferences::Instance().allWeapons)
        if (!meleeOnly || weapon->weaponData->weaponType == WeaponType::melee) ids.push_back(weapon->Id());
    return ids;
}

// Keeps the order of the skin list, because MakeOffer treats index 0 as the outfit to avoid. A
// hero without a definition, pref or SkinChanger gives an empty list.
std::vector<std::string> Skins(CharacterNames name) {
    std::vector<std::string> skins;
    const Ref<CharacterInfo> character = DataStorage::instance->allCharacters.ValueOr(std::string(EnumName(name)));
    if (!character || !character->pref) return skins;
    if (const Ref<SkinChanger> changer = character->pref->GetComponent<SkinChanger>())
        for (const SceneObjectWithId& skin : changer->_skins) skins.push_back(skin.id);
    return skins;
}

/// The offer's parts by name, wherever the card's layout puts them.
SceneObject& Part(const SceneObject& card, std::string_view name) {
    SceneObject* found = card.Search(Inactive::include, [&](SceneObject& object) { return object.Name() == name; });
    if (!found) throw std::runtime_error(fmt::format("\"{}\" has no part \"{}\"", card.Path(), name));
    return *found;
}

}  // namespace

void RoguelikeCharacterChoice::Describe(Type<RoguelikeCharacterChoice>& type) {
    type.Field("choiceCount", &RoguelikeCharacterChoice::choiceCount);
    type.Field("choicePref", &RoguelikeCharacterChoice::choicePref);
    type.Action("Offer", &RoguelikeCharacterChoice::Offer);
}
REGISTER_TYPE(RoguelikeCharacterChoice);

// Guild level 0 gives 1 weapon and level 2 gives 3. Level 5 would give 6, and the cap keeps
// MakeOffer inside the weapons array.
int RoguelikeCharacterChoice::StarterWeaponCount() {
    const int count = 1 + RoguelikeGuildUpgrade::Level(RoguelikeGuildUpgrade::startWeapon);
    return std::min(count, CharacterProgressSecure::weaponSlots);
}

void RoguelikeCharacterChoice::OnEnable() {
    Offer();
}

void RoguelikeCharacterChoice::Offer() {
    SceneObject& list = *choicePref->Self().Parent();
    // Child 0 must be the template choicePref, which stays. Going from the last child down keeps
    // the remaining indices valid during removal.
    for (int i = list.ChildCount() - 1; i >= 1; --i) list.Child(i).DestroyNow();
    choicePref->Self().SetActive(true);
    newCharacters.clear();

    std::optional<CharacterChoice> featured;
    Random clock = Random::FromClock();
    // Range leaves out its upper bound, so Range(0, 2) yields 0 or 1: about a quarter of the sets
    // feature Vovev, a quarter Vuvoru, and half nobody.
    if (clock.Value() < featuredChance) featured = clock.Range(0, 2) == 1 ? featuredVovev : featuredVuvoru;
    // The featured outfits and weapons come with content that a table update could take away.
    if (featured && !DataStorage::allWeaponsDict.ValueOr(featured->weapons[0])) featured.reset();

    // MakeOffer returns before emplace_back adds its result, so the duplicate check sees only the
    // earlier offers.
    for (int i = 0; i < choiceCount; ++i) ShowOffer(newCharacters.emplace_back(MakeOffer(i, featured)));
    choicePref->Self().SetActive(false);
}

RoguelikeCharacterChoice::CharacterChoice RoguelikeCharacterChoice::MakeOffer(
    int index, const std::optional<CharacterChoice>& featured) {
    Random& random = GlobalRandom::Generator();
    CharacterChoice choice;
    if (index == 0 && featured) {
        choice = *featured;
    } else {
        constexpr auto names = EnumValues<CharacterNames>();
        // Redraws until the hero is not among the earlier offers, which ends only while
        // choiceCount is no greater than the number of heroes.
        do {
            choice.characterName = names[random.Range(0, static_cast<int>(names.size()))];
        } while (std::ranges::any_of(
            newCharacters, [&](const CharacterChoice& taken) { return taken.characterName == choice.characterName; }));
    }
    if (choice.skin.empty()) {
        const std::vector<std::string> skins = Skins(choice.characterName);
        // With outfits 0, 1 and 2 the draw is between 1 and 2. A hero with a single outfit gets
        // that one.
        if (skins.size() > 1)
            choice.skin = skins[random.Range(1, static_cast<int>(skins.size()))];
        else if (!skins.empty())
            choice.skin = skins.front();
    }

    const std::vector<std::string> melee = WeaponIds(true);
    const std::vector<std::string> all = WeaponIds(false);
    const int count = StarterWeaponCount();
    // A featured weapon in slot 0 counts towards the total, so with a count of 1 a featured hero
    // draws nothing more.
    for (int slot = choice.weapons[0].empty() ? 0 : 1; slot < count; ++slot) {
        // Only the first slot of the first offer is limited to melee, and only when a melee weapon
        // exists.
        const std::vector<std::string>& pool = index == 0 && slot == 0 && !melee.empty() ? melee : all;
        std::string id;
        // Weapons do not repeat within an offer, though two offers may share one.
        do {
            id = random.Pick(pool);
        } while (Lists::Contains(choice.weapons, id));
        choice.weapons[slot] = id;
    }
    return choice;
}

void RoguelikeCharacterChoice::ShowOffer(const CharacterChoice& choice) {
    const Ref<Button> copy = Spawn(choicePref, choicePref->Self().Parent());
    SceneObject& card = copy->Self();
    const std::string name(EnumName(choice.characterName));
    Part(card, "Character Name Text").GetComponent<Label>()->SetText(LanguageController::Translate(name));
    const Ref<CharacterInfo> character = DataStorage::instance->allCharacters.ValueOr(name);
    if (const Ref<TemplatePreviewEquip> preview = Part(card, "Show Character").GetComponent<TemplatePreviewEquip>();
        preview && character) {
        preview->SetObj(RoguelikeStatusWindow::SkinModel(*character, choice.skin));
        if (preview->Self().IsActiveInHierarchy()) preview->RefreshObj();
    }
    const std::vector<Ref<ItemSlotPref>> slots = card.GetComponentsInChildren<ItemSlotPref>(Inactive::include);
    const std::vector<int> levels(CharacterProgressSecure::weaponSlots, 1);
    CharacterSelect::RefreshEquippedWeapons(slots, choice.weapons, levels);
    // The offer is captured by value: the parameter refers to an element of newCharacters, which
    // moves when the vector grows and is gone after the next clear.
    copy->onClick.Subscribe(this, [this, choice] { Choose(choice); });
}

void RoguelikeCharacterChoice::Choose(const CharacterChoice& choice) {
    RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    run.selectedCharacter = std::string(EnumName(choice.characterName));
    run.characterProgress.currentSkin = choice.skin;
    // The bonus is added, not set, so it counts on weaponsLevel being back at 1: a bonus of 2 then
    // gives level 3.
    const int levels = RoguelikeGuildUpgrade::StartBonus(RoguelikeGuildUpgrade::startLevel);
    run.characterProgress.level += levels;
    run.weaponsLevel += levels;
    if (const int coins = RoguelikeGuildUpgrade::StartBonus(RoguelikeGuildUpgrade::startGold); coins > 0)
        Inventory::AddItem("isekai_coin", coins, ItemSource::Other);
    for (size_t slot = 0; slot < choice.weapons.size(); ++slot)
        run.characterProgress.equippedWeapons[slot] = choice.weapons[slot];
    Transition::Hide(Self());
    RoguelikeStatusWindow::RefreshShown();
    if (RoguelikeStatusWindow::instance && RoguelikeStatusWindow::instance->loadoutWindow)
        Transition::Show(*RoguelikeStatusWindow::instance->loadoutWindow);
}
