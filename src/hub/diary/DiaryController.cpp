/*
 * Fills the diary's pages of heroes, weapons, enemies and chapters. ShowPage turns on the page
 * whose object has the given name and rebuilds its content, so a visit shows the current save. The
 * lists follow one pattern: ClearCopies removes the old rows and turns the template on, rows are
 * spawned from it and given their handlers, and the template is hidden again. Heroes and enemies
 * share a single model preview, which AddPreview replaces for each subject.
 */
#include "hub/diary/DiaryController.h"

#include "app/language/LanguageController.h"
#include "app/widgets/TemplatePreviewImage.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponData.h"
#include "data/hub/DataStorage.h"
#include "data/hub/GlobalReferences.h"
#include "data/utility/ExtendedBehaviour.h"
#include "hub/diary/CharacterDiary.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"
#include "stages/enemies/EnemyEntity.h"
#include "stages/run/StageSpawner.h"
#include "story/dialogue/DialogueSystem.h"

namespace {

constexpr Vec3 enemyOffset{0, -1.7f, 1};
constexpr Vec3 heroOffset{0, -1.5f, 1};
constexpr float lockedWeapon = 0.25f;

}  // namespace

void DiaryController::ChapterConversation::Describe(Type<ChapterConversation>& type) {
    type.Field("chapterName", &ChapterConversation::chapterName);
    type.Field("conversations", &ChapterConversation::conversations);
}

void DiaryController::Describe(Type<DiaryController>& type) {
    type.Field("enemyInfoText", &DiaryController::enemyInfoText);
    type.Field("enemyDescText", &DiaryController::enemyDescText);
    type.Field("enemyShow", &DiaryController::enemyShow);
    type.Field("enemyDiaryButton", &DiaryController::enemyDiaryButton);
    type.Field("enemyDiaries", &DiaryController::enemyDiaries);
    type.Field("characterInfoText", &DiaryController::characterInfoText);
    type.Field("characterDescText", &DiaryController::characterDescText);
    type.Field("characterSkillText", &DiaryController::characterSkillText);
    type.Field("characterShow", &DiaryController::characterShow);
    type.Field("weaponButton", &DiaryController::weaponButton);
    type.Field("chapterConversation", &DiaryController::chapterConversation);
    type.Field("chapterButton", &DiaryController::chapterButton);
    type.Field("conversationButton", &DiaryController::conversationButton);
    type.Field("pages", &DiaryController::pages);
    type.Action("OpenCharacter", &DiaryController::OpenCharacter);
    type.Action("ListWeapon", &DiaryController::ListWeapon);
    type.Action("ListEnemyDiary", &DiaryController::ListEnemyDiary);
    type.Action("ListChapter", &DiaryController::ListChapter);
    type.Action("ShowPage", &DiaryController::ShowPage);
}
REGISTER_TYPE(DiaryController);

void DiaryController::OnCreate() {
    ShowPage("Characters");
}

// A name that no child of `pages` has hides all of them, and nothing is listed.
void DiaryController::ShowPage(const std::string& page) {
    for (const Ref<SceneObject>& each : pages->Children()) each->SetActive(each->Name() == page);
    // The page opens on a fixed hero; if that id is not found, OpenCharacter returns and leaves
    // the texts and preview as they were.
    if (page == "Characters") OpenCharacter(DataStorage::instance->allCharacters.ValueOr("Vovev"));
    if (page == "Weapons") ListWeapon();
    if (page == "Bestiary") ListEnemyDiary();
    if (page == "Chapters") ListChapter();
}

void DiaryController::RemovePreview() {
    if (preview) preview->RemoveNow();
    preview = nullptr;
}

// A new component is made for each subject, so a camera size, fit or offset set for the last one
// does not carry over. The old one goes first, even when it sits on the other page's image.
Ref<TemplatePreviewImage> DiaryController::AddPreview(Ref<RawImage> show) {
    RemovePreview();
    preview = show->Self().AddComponent<TemplatePreviewImage>();
    preview->SetRawImage(show);
    return preview;
}

// Removes each sibling of the template, so its parent must hold nothing but the template and its
// copies. The template is switched on for spawning, and the caller hides it again when done.
void DiaryController::ClearCopies(const Ref<SceneObject>& original) {
    for (const Ref<SceneObject>& copy : original->Parent()->Children()) {
        if (copy != original) copy->DestroyNow();
    }
    original->SetActive(true);
}

void DiaryController::OpenCharacter(Ref<CharacterInfo> ci) {
    if (!ci) return;
    // The text keys use the name in lower case: for a hero named Vovev the first key is "diary
    // info vovev".
    const std::string name = Text::ToLower(ci->Name());
    characterInfoText->SetText(LanguageController::GetText("diary info " + name));
    characterDescText->SetText(LanguageController::GetText("diary desc " + name));
    characterSkillText->SetText(LanguageController::GetText("diary skill " + name));
    const Ref<TemplatePreviewImage> shown = AddPreview(characterShow);
    shown->cameraSize = heroCameraSize;
    shown->posOffset = heroOffset;
    shown->SetObj(ci->pref);
}

void DiaryController::ListWeapon() {
    ClearCopies(weaponButton);
    const auto& unlocked = DataStorage::currentData->unlockedWeapons;
    for (const Ref<Weapon>& weapon : GlobalReferences::Instance().allWeapons) {
        const Ref<SceneObject> row = Spawn(weaponButton, weaponButton->Parent());
        row->SetName(weapon->Id());
        const Ref<ItemSlotPref> slot = row->At("Item Slot").GetComponent<ItemSlotPref>();
        Inventory::ShowItem(weapon->Id(), 1, *slot, false, true);
        // The row is pressed as a whole, and opens what the slot would.
        if (const Ref<CanvasGroup> group = slot->Self().GetOrAddComponent<CanvasGroup>()) group->SetBlocksPointer(false);
        row->GetComponent<Button>()->onClick.Subscribe(this, [slot] { slot->button->Click(); });
        row->GetComponentInChildren<Label>()->SetText(LanguageController::Translate(weapon->weaponData->weaponName));
        // Only the alpha drops, to 0.25; the row keeps its click handler, so a locked weapon can
        // still be pressed.
        if (!Lists::Contains(unlocked, weapon->Id())) row->GetOrAddComponent<CanvasGroup>()->SetAlpha(lockedWeapon);
    }
    weaponButton->SetActive(false);
}

void DiaryController::ListEnemyDiary() {
    ClearCopies(enemyDiaryButton);
    bool first = true;
    for (const Ref<CharacterDiary>& entry : enemyDiaries) {
        // Settled once for this listing: it colours the icon, decides the label and goes into the
        // click handler. A stage cleared later shows when the page is listed again.
        const bool hidden = !entry->unlockStage.empty() && !StageSpawner::IsStageCleared(entry->unlockStage);
        const Ref<SceneObject> button = Spawn(enemyDiaryButton, enemyDiaryButton->Parent());
        button->SetName(entry->Name());
        const Ref<Image> image = button->At("Mask/Image").GetComponent<Image>();
        image->SetSprite(entry->icon);
        image->SetColor(hidden ? Color::Black() : Color::White());
        std::string shown = unknownText;
        if (const Ref<EnemyEntity> enemy = DataStorage::instance->allEnemies.ValueOr(entry->Name())) {
            enemy->RefreshData();
            if (!hidden) shown = LanguageController::Translate(enemy->enemyData.enemyName);
        }
        button->GetComponentInChildren<Label>()->SetText(shown);
        button->GetComponent<Button>()->onClick.Subscribe(this, [this, entry, hidden] { OpenEnemy(entry, hidden); });
        // True for the first entry alone, so the page opens on it and the others wait for a click.
        if (std::exchange(first, false)) OpenEnemy(entry, hidden);
    }
    enemyDiaryButton->SetActive(false);
}

void DiaryController::OpenEnemy(Ref<CharacterDiary> characterDiary, bool unknown) {
    const Ref<TemplatePreviewImage> shown = AddPreview(enemyShow);
    // Three parts split by '|' are used: from "a|b|c", a goes under the name, and b and c form the
    // description with an empty line between them. A missing part reads as empty, so a shorter
    // text is no error.
    const std::vector<std::string> parts = Text::Split(LanguageController::GetText(characterDiary->Name() + " desc"), '|');
    const auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    // The entry's own name serves when allEnemies lacks the id; otherwise the enemy's data,
    // refreshed first, replaces it.
    std::string name = characterDiary->shownName;
    if (const Ref<EnemyEntity> enemy = DataStorage::instance->allEnemies.ValueOr(characterDiary->Name())) {
        enemy->RefreshData();
        name = enemy->enemyData.enemyName;
    }
    enemyInfoText->SetText(unknown ? unknownText : LanguageController::Translate(name) + "\n" + part(0));
    enemyDescText->SetText(unknown ? unknownText : part(1) + "\n\n" + part(2));
    shown->posOffset = characterDiary->posOffset + enemyOffset;
    // The model is the first child of `pref`, so there must be one before Child(0) is taken. An
    // unknown enemy gets no model, and its page gives nothing away.
    if (unknown || !characterDiary->pref || characterDiary->pref->ChildCount() == 0) {
        shown->SetObj(nullptr);
        return;
    }
    // A cub and a great bear each fill the page.
    shown->fit = enemyFit;
    shown->SetObj(Ref(characterDiary->pref->Child(0)));
}

void DiaryController::ListChapter() {
    ClearCopies(chapterButton);
    for (size_t i = 0; i < chapterConversation.size(); ++i) {
        const Ref<SceneObject> button = Spawn(chapterButton, chapterButton->Parent());
        button->SetName(chapterConversation[i].chapterName);
        button->GetComponentInChildren<Label>()->SetText(LanguageController::Translate(chapterConversation[i].chapterName));
        button->GetComponent<Button>()->onClick.Subscribe(this, [this, i] { OpenChapter(chapterConversation[i]); });
    }
    chapterButton->SetActive(false);
    // Fills the conversation list too, which would otherwise keep the rows of an earlier chapter
    // until a click.
    if (!chapterConversation.empty()) OpenChapter(chapterConversation.front());
}

void DiaryController::OpenChapter(const ChapterConversation& chapter) {
    ClearCopies(conversationButton);
    const auto& watched = DataStorage::currentData->conversationsWatched;
    for (const std::string& name : chapter.conversations) {
        // Each row is built inside its own guard: if one throws, the error is logged and the rows
        // after it are still made.
        ExtendedBehaviour::CallbackWithTryCatch([&] {
            const Ref<SceneObject> button = Spawn(conversationButton, conversationButton->Parent());
            button->SetName(name);
            button->GetComponentInChildren<Label>()->SetText(LanguageController::Translate(name));
            const bool seen = Lists::Contains(watched, name);
            button->At("Lock").SetActive(!seen);
            // A conversation not yet watched keeps its lock showing and gets no handler here.
            if (seen) {
                // The name is captured by copy, as the handler outlives this loop.
                button->GetComponent<Button>()->onClick.Subscribe(
                    this, [name] { DialogueSystem::PlayConversation(name, true); });
            }
        });
    }
    conversationButton->SetActive(false);
}
