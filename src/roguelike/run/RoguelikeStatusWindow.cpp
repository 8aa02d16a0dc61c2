/*
 * Draws the run record on screen and offers static helpers through which other code changes health
 * and weapons. The component registers itself as instance when created; RefreshShown goes through
 * that pointer, so code that changes the record calls it afterwards to make the change visible.
 * Refresh hides the whole window when there is no run hero, yet instance stays set, which lets a
 * later refresh bring it back. GiveWeapon has three outcomes: a free slot, the discard choice, or
 * a pending id in the record.
 */
#include "roguelike/run/RoguelikeStatusWindow.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "combat/player/ExpGameplay.h"
#include "combat/weapons/Weapon.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/tables/FormulaData.h"
#include "data/utility/GlobalRandom.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/characters/TemplatePreviewEquip.h"
#include "progression/inventory/ItemSlotPref.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/buffs/RoguelikeBuffPref.h"
#include "roguelike/map/RoguelikeMap.h"
#include "roguelike/run/RoguelikeSaveData.h"
#include "roguelike/run/RoguelikeWeaponChoice.h"

namespace {

constexpr int weaponDraws = 1001;
constexpr float lowestHealth = 0.01f;

}  // namespace

void RoguelikeStatusWindow::Describe(Type<RoguelikeStatusWindow>& type) {
    type.Field("expGameplay", &RoguelikeStatusWindow::expGameplay);
    type.Field("healthBar", &RoguelikeStatusWindow::healthBar);
    type.Field("healthText", &RoguelikeStatusWindow::healthText);
    type.Field("iconCharacter", &RoguelikeStatusWindow::iconCharacter);
    type.Field("nameText", &RoguelikeStatusWindow::nameText);
    type.Field("equippedWeaponsIcons", &RoguelikeStatusWindow::equippedWeaponsIcons);
    type.Field("roguelikeBuffPref", &RoguelikeStatusWindow::roguelikeBuffPref);
    type.Field("showCharacter", &RoguelikeStatusWindow::showCharacter);
    type.Field("weaponChoice", &RoguelikeStatusWindow::weaponChoice);
    type.Field("loadoutWindow", &RoguelikeStatusWindow::loadoutWindow);
    type.Field("roguelikeMap", &RoguelikeStatusWindow::roguelikeMap);
    type.Action("Refresh", &RoguelikeStatusWindow::Refresh);
}
REGISTER_TYPE(RoguelikeStatusWindow);

void RoguelikeStatusWindow::OnCreate() {
    instance = this;
    Refresh();
}

void RoguelikeStatusWindow::OnDestroy() {
    // A newer window may already have taken over instance, and destroying the older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void RoguelikeStatusWindow::RefreshShown() {
    if (instance) instance->Refresh();
}

Ref<CharacterInfo> RoguelikeStatusWindow::RunCharacter() {
    const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    if (!run.HasCharacter() || !DataStorage::instance) return nullptr;
    // A name that is not in the table also gives null, so callers check the result.
    return DataStorage::instance->allCharacters.ValueOr(run.selectedCharacter);
}

Ref<SceneObject> RoguelikeStatusWindow::SkinModel(const CharacterInfo& character, const std::string& skinId) {
    if (!character.pref) return nullptr;
    const Ref<SkinChanger> skins = character.pref->GetComponent<SkinChanger>();
    // A hero without outfits is shown by her pref itself, whatever id was asked for.
    if (!skins || skins->_skins.empty()) return character.pref;
    const auto skin = std::ranges::find(skins->_skins, skinId, &SceneObjectWithId::id);
    return skin != skins->_skins.end() ? skin->sceneObject : skins->_skins.front().sceneObject;
}

float RoguelikeStatusWindow::GetMaxHealth() {
    // Computed from the level on each call and not stored, so a level change moves the maximum
    // while currentHealth keeps the same share.
    return static_cast<float>(
        FormulaData::GetFormulaValue("hpCharacter", RoguelikeSaveData::Instance().characterProgress.level, 0));
}

void RoguelikeStatusWindow::AddHealth(float healingPercent) {
    float& health = RoguelikeSaveData::Instance().currentHealth;
    // The lower bound keeps damage from reaching 0: 0.3 with -0.5 gives -0.2, stored as 0.01. A
    // heal of 0.5 from 0.9 stops at 1.
    health = std::clamp(health + healingPercent, lowestHealth, 1.0f);
    RefreshShown();
}

std::string RoguelikeStatusWindow::RandomWeaponId(Random* random) {
    Random& draw = random ? *random : GlobalRandom::Generator();
    const std::vector<Ref<Weapon>>& weapons = GlobalReferences::Instance().allWeapons;
    const auto& carried = RoguelikeSaveData::Instance().characterProgress.equippedWeapons;
    std::string id;
    // The limit makes the search end even when every weapon is carried; the last draw is then
    // returned, although the hero already has it.
    for (int i = 0; i < weaponDraws; ++i) {
        id = draw.Pick(weapons)->Id();
        if (!Lists::Contains(carried, id)) return id;
    }
    return id;
}

void RoguelikeStatusWindow::GiveWeapon(const std::string& weaponId) {
    PopUp::ShowGetItems({ItemQty(weaponId, 1)}, "You got new weapon", false, true, {}, ItemSource::Other, false);
    auto& slots = RoguelikeSaveData::Instance().characterProgress.equippedWeapons;
    const auto empty = std::ranges::find(slots, std::string());
    if (empty != slots.end()) {
        *empty = weaponId;
        RefreshShown();
    } else if (instance && instance->weaponChoice) {
        // The discard choice records the id as pending and saves, so the slots are left alone
        // here.
        instance->weaponChoice->GiveWeapon(weaponId);
    } else {
        // RoguelikeWeaponChoice::OnCreate finds this id and opens the discard choice then.
        RoguelikeSaveData::Instance().givenWeapon = weaponId;
    }
}

void RoguelikeStatusWindow::Refresh() {
    const RoguelikeSaveData& run = RoguelikeSaveData::Instance();
    const Ref<CharacterInfo> character = RunCharacter();
    // Until the run has a hero there is nobody to describe, and an empty card would read as a hero of no name.
    Self().SetActive(static_cast<bool>(character));
    if (!character) return;
    const float max = GetMaxHealth();
    if (healthBar) healthBar->SetFillAmount(run.currentHealth);
    // Rounded down to whole points: half of a maximum of 105 reads "52/105".
    if (healthText)
        healthText->SetText(fmt::format("{}/{}", static_cast<int>(std::floor(run.currentHealth * max)), max));
    if (expGameplay) expGameplay->SetCharacter(RoguelikeSaveData::Instance().characterProgress);
    if (iconCharacter) iconCharacter->SetSprite(character->gameplayIcon);
    if (nameText) nameText->SetText(LanguageController::Translate(character->Name()));
    // The weapons have no levels of their own in a run, so weaponsLevel is repeated for each slot.
    const std::vector<int> levels(CharacterProgressSecure::weaponSlots, run.weaponsLevel);
    CharacterSelect::RefreshEquippedWeapons(equippedWeaponsIcons, run.characterProgress.equippedWeapons, levels);
    if (showCharacter) {
        // Without a model the preview keeps what it showed before.
        if (const Ref<SceneObject> model = SkinModel(*character, run.characterProgress.currentSkin)) {
            showCharacter->SetObj(model);
            if (showCharacter->Self().IsActiveInHierarchy()) showCharacter->RefreshObj();
        }
    }
    RefreshBuffs();
}

void RoguelikeStatusWindow::RefreshBuffs() {
    if (!roguelikeBuffPref) return;
    SceneObject& list = *roguelikeBuffPref->Parent();
    // Child 0 must be the template and stays; removing from the end keeps the lower indices valid.
    for (int i = list.ChildCount() - 1; i >= 1; --i) list.Child(i).DestroyNow();
    // The template is active while it is copied so that the copies appear, and it is hidden again
    // below so that it does not show as a buff itself.
    roguelikeBuffPref->SetActive(true);
    for (const RoguelikeBuffData& buff : RoguelikeSaveData::Instance().roguelikeBuffDatas) {
        const Ref<SceneObject> shown = Spawn(roguelikeBuffPref, &list);
        RoguelikeBuffManager::ShowBuffDetail(buff, shown->GetComponent<RoguelikeBuffPref>().Get(), true);
    }
    roguelikeBuffPref->SetActive(false);
}
