/*
 * Runs the stage-select screen from the choice of a chapter to the start of a stage. SelectChapter
 * and SelectEvent show the right window and tie its buttons to OpenStageDetail, which stores
 * stageId, picks a difficulty and fills the detail panel. The start button, the difficulty buttons
 * and the best time are then worked out from those two fields, so they must be set before the
 * refresh methods run. StartGame checks CanStart once more and hands stageId to the character
 * panel.
 */
#include "stages/select/StageSelect.h"

#include <algorithm>
#include <cmath>

#include "app/language/LanguageController.h"
#include "app/language/TextLanguage.h"
#include "app/log/MyLog.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "data/save/SaveDataSecure.h"
#include "data/tables/SHVAsset.h"
#include "data/unlock/UnlockByCondition.h"
#include "hub/diary/CharacterDiary.h"
#include "liveops/events/GameEventData.h"
#include "platform/assets/Assets.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "progression/characters/SkinChanger.h"
#include "progression/characters/TemplatePreviewEquip.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/ItemSlotPref.h"
#include "stages/progress/StageSave.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "stages/run/StageTypeInfo.h"
#include "stages/run/SurvivalRewardData.h"

namespace {

constexpr const char* survivalChapter = "LST";
constexpr const char* goldChapter = "GLD";
constexpr const char* lockedName = "Locked";
constexpr const char* labelName = "Text";
constexpr const char* eventStagePath = "Window/Scroll View/Viewport/Vertical Layout/Stage";
constexpr const char* closeButtonName = "Close Button";
// Copies made for an event whatever its length; those whose number has no row in the table are
// hidden.
constexpr int eventStageCount = 20;
constexpr float chosenAlpha = 1;
constexpr float otherAlpha = 0.5f;
// Relies on count being the last enumerator, so that the value before it is the highest
// difficulty.
constexpr int lastDifficulty = static_cast<int>(Difficulty::count) - 1;
// The widest the bear grid gets: two bears give 2 columns and seven give 3. None still gives 1,
// though the section is hidden then.
constexpr int bearColumns = 3;

std::string StageIdOf(const std::string& chapter, int number) {
    return chapter + "-" + std::to_string(number);
}

// Takes a list such as "1-5, 1-10" and wants each stage in it cleared. Trimming drops the space
// after the comma, and blank parts count as met, so an empty requirement holds nothing back.
bool AllCleared(const std::string& stageReq) {
    return std::ranges::all_of(Text::Split(stageReq, ','), [](const std::string& id) {
        const std::string trimmed(Text::Trim(id));
        return trimmed.empty() || StageSpawner::IsStageCleared(trimmed);
    });
}

// An object without a "Text" child, or whose child has no label, is left as it is.
void SetLabel(SceneObject& object, const std::string& text) {
    if (const Ref<SceneObject> child = object.Find(labelName))
        if (const Ref<Label> label = child->GetComponent<Label>()) label->SetText(text);
}

/// Whether the boss rush may still take this hero today.
bool CharacterAvailable(const std::string& name) {
    const std::vector<std::string>& used = DataStorage::currentData->bossContinousSave.usedCharacters;
    return CharacterSelect::IsCharacterUnlocked(name) && std::ranges::find(used, name) == used.end();
}

}  // namespace

void StageSelect::Describe(Type<StageSelect>& type) {
    type.Field("stageButtons", &StageSelect::stageButtons);
    type.Field("difficultyButtons", &StageSelect::difficultyButtons);
    type.Field("chapterButtons", &StageSelect::chapterButtons);
    type.Field("chapterCodes", &StageSelect::chapterCodes);
    type.Field("eventStageWindow", &StageSelect::eventStageWindow);
    type.Field("storyStageWindow", &StageSelect::storyStageWindow);
    type.Field("maps", &StageSelect::maps);
    type.Field("modeWindows", &StageSelect::modeWindows);
    type.Field("stageSelectEventGO", &StageSelect::stageSelectEventGO);
    type.Field("startButton", &StageSelect::startButton);
    type.Field("limitText", &StageSelect::limitText);
    type.Field("stageDetail", &StageSelect::stageDetail);
    type.Field("stageText", &StageSelect::stageText);
    type.Field("bestTimeText", &StageSelect::bestTimeText);
    type.Field("dropList", &StageSelect::dropList);
    type.Field("firstDropList", &StageSelect::firstDropList);
    type.Field("firstDropText", &StageSelect::firstDropText);
    type.Field("dropInfo", &StageSelect::dropInfo);
    type.Field("characterStageIcon", &StageSelect::characterStageIcon);
    type.Field("characterAvailablePref", &StageSelect::characterAvailablePref);
    type.Field("rules", &StageSelect::rules);
    type.Field("stageTypes", &StageSelect::stageTypes);
    type.Field("bearEntry", &StageSelect::bearEntry);
    type.Field("alertEventStage", &StageSelect::alertEventStage);
    type.Action("SelectChapter", &StageSelect::SelectChapter);
    type.Action("GenerateEventStages", &StageSelect::GenerateEventStages);
    type.Action("SelectEvent", &StageSelect::SelectEvent);
    type.Action("OpenStageDetail", &StageSelect::OpenStageDetail);
    type.Action("RefreshDifficulty", &StageSelect::RefreshDifficulty);
    type.Action("ChooseDifficulty", &StageSelect::ChooseDifficulty);
    type.Action("StartGame", &StageSelect::StartGame);
}
REGISTER_TYPE(StageSelect);

std::string StageSelect::DifficultyName() {
    return std::string(EnumName(difficulty));
}

std::optional<Difficulty> StageSelect::ParseDifficulty(const std::string& name) {
    const std::optional<Difficulty> parsed = ParseEnum<Difficulty>(name, true);
    // The enumerator count would parse like a real difficulty. It is turned away here because a
    // difficulty is also used as an index into a stage's results, where count would lie one past
    // the last.
    if (parsed == Difficulty::count) return std::nullopt;
    return parsed;
}

std::string StageSelect::BestTimeText(const std::string& id, Difficulty on) {
    // This check has to come first: the lookup below takes for granted that the stage has a result
    // at this difficulty.
    if (!StageSpawner::IsStageCleared(id, on)) return "";
    const float seconds = DataStorage::currentData->stageResults.At(id)[static_cast<size_t>(on)];
    // Part seconds are dropped, so 125.7 shows as 02:05. Minutes do not roll over into hours: 3725
    // seconds show as 62:05.
    const int whole = static_cast<int>(std::floor(seconds));
    return LanguageController::Format("Best Time: {0}", fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

bool StageSelect::IsNumbered(const std::string& chapter) {
    // The test for empty is needed because all_of is true for an empty range, which would make a
    // missing chapter a numbered one.
    return !chapter.empty() && std::ranges::all_of(chapter, [](char c) { return c >= '0' && c <= '9'; });
}

std::string StageSelect::ButtonLabel(const std::string& chapter, int number) {
    // Stage 4 of chapter "3" reads "3-4", while stage 4 of a chapter with a code in letters reads
    // just "4".
    return IsNumbered(chapter) ? StageIdOf(chapter, number) : std::to_string(number);
}

// Takes the name from the chapter's own button: first the chapter tabs, then the entry of that
// name in the event window. The text is fetched by the id on the button's label, so it follows the
// current language. The result is empty when the button, its label or the id is missing, and
// StageTitle then falls back to the stage id.
std::string StageSelect::ChapterName(const std::string& chapter) const {
    Ref<SceneObject> button;
    for (size_t i = 0; i < chapterButtons.size() && i < chapterCodes.size(); ++i)
        if (chapterCodes[i] == chapter) button = Ref(chapterButtons[i]->Self());
    if (!button && eventStageWindow) button = eventStageWindow->Find(chapter);
    if (!button) return {};
    const Ref<SceneObject> label = button->Find(labelName);
    const Ref<TextLanguage> language = label ? label->GetComponent<TextLanguage>() : Ref<TextLanguage>();
    return language && !language->Id().empty() ? LanguageController::GetText(language->Id()) : std::string();
}

std::string StageSelect::StageTitle(const std::string& id) const {
    const std::string chapter = StageSpawner::GetChapter(id);
    // Numbered chapters skip the search for a name, so "3-4" becomes "Stage 3-4"; a chapter with a
    // name gives that name followed by the stage number.
    const std::string name = IsNumbered(chapter) ? std::string() : ChapterName(chapter);
    if (name.empty()) return LanguageController::Format("Stage {0}", id);
    return fmt::format("{} {}", name, StageSpawner::GetStage(id));
}

void StageSelect::OnStart() {
    for (int i = 0; i < std::ssize(difficultyButtons); ++i)
        difficultyButtons[i]->onClick.Subscribe(this, [this, i] { ChooseDifficulty(i); });
    characterSelect = CharacterSelect::panel;
    GenerateEventStages();
    StageSave::ClearEmptyStageResult();
    StageSave::ClearEmptyStageSave();
}

// A chapter code falls into one of three cases. One with a mode window shows that window and stops
// here; one with a map uses the buttons placed on the map; any other uses the shared stageButtons
// in the story window. The maps and windows are switched first because the hero's marker is placed
// only when the map's buttons are active in the hierarchy.
void StageSelect::SelectChapter(const std::string& chapter) {
    for (size_t i = 0; i < chapterButtons.size() && i < chapterCodes.size(); ++i)
        if (const Ref<SceneObject> chosen = chapterButtons[i]->Self().Find("Chosen"))
            chosen->SetActive(chapterCodes[i] == chapter);
    for (const auto& [code, map] : maps) map->SetActive(code == chapter);
    for (const auto& [code, window] : modeWindows) window->SetActive(code == chapter);
    const bool mode = modeWindows.Contains(chapter);
    if (storyStageWindow) storyStageWindow->SetActive(!mode && !maps.Contains(chapter));
    if (mode) return;
    if (!maps.Contains(chapter)) return FillStageButtons(chapter, stageButtons);

    SceneObject& stages = maps.At(chapter)->Child(0);
    storyStageButtons.clear();
    // A button's place in this list is its stage number less one. The "Locked" buttons have to be
    // left out, or each of them would push the later stages up by a number.
    for (const Ref<Button>& button : stages.GetComponentsInChildren<Button>())
        if (button->Self().Name() != lockedName) storyStageButtons.push_back(button);
    ShowFrontCharacter();
    const std::string& lastStage = DataStorage::currentData->lastStage;
    // The marker stands on the last stage played if that was in this chapter, otherwise on the
    // first. It looks its button up in storyStageButtons, so the list must be filled by now.
    RefreshCharacterStageIcon(StageSpawner::GetChapter(lastStage) == chapter ? StageSpawner::GetStage(lastStage) : 1);
    FillStageButtons(chapter, storyStageButtons);
}

// Gives each button the stage of its place, from 1, and hides those with no row in the table. It
// runs again for the same buttons when another chapter is chosen, so label, click and unlock
// condition are all set anew.
void StageSelect::FillStageButtons(const std::string& chapter, const std::vector<Ref<Button>>& buttons) {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const std::string id = StageIdOf(chapter, i + 1);
        SceneObject& object = buttons[i]->Self();
        const std::shared_ptr<StageData> row = StageSave::GetStageData(id);
        object.SetActive(row != nullptr);
        if (!row) continue;
        SetLabel(object, ButtonLabel(chapter, i + 1));
        // The button may still open the stage of the chapter shown before; without the clearing
        // one click would open both.
        buttons[i]->onClick.Clear();
        buttons[i]->onClick.Subscribe(this, [this, id] { OpenStageDetail(id); });
        if (const Ref<UnlockByCondition> unlock = object.GetComponent<UnlockByCondition>()) {
            std::vector<std::string> required;
            // A stage needs the one before it as well as what its row asks for. In chapter 3,
            // place 4 is stage 3-5: with a stageReq of "2-10" the condition becomes "3-4,2-10".
            // The first stage has only its row's own requirement, if any.
            if (i > 0) required.push_back(StageIdOf(chapter, i));
            if (!row->stageReq.empty()) required.push_back(row->stageReq);
            unlock->requiredStage = Text::Join(required, ",");
            unlock->Refresh();
        }
    }
}

void StageSelect::ShowFrontCharacter() {
    if (!characterStageIcon) return;
    // The save keeps the hero and the skin as one text, hero first, parted by a semicolon. Either
    // part may be missing.
    const std::vector<std::string> front = Text::Split(DataStorage::currentData->frontCharacter, ';');
    Ref<CharacterInfo> character = front.empty() ? nullptr : DataStorage::instance->allCharacters.ValueOr(front[0]);
    std::string skinId = front.size() > 1 ? front[1] : "";
    // Until the player has put a hero on the main screen, the marker is the hero who plays.
    if (!character) {
        character = CharacterSelect::SelectedCharacter();
        skinId = CharacterSelect::SelectedCharacterProgress().currentSkin;
    }
    if (!character || !character->pref) return;
    const Ref<SkinChanger> skins = character->pref->GetComponent<SkinChanger>();
    if (!skins) return;
    // An unknown or empty skin id falls back to the hero's first skin; a hero with no skins leaves
    // the marker unchanged.
    const auto skin = std::ranges::find(skins->_skins, skinId, &SceneObjectWithId::id);
    const auto shown = skin != skins->_skins.end() ? skin : skins->_skins.begin();
    if (shown == skins->_skins.end()) return;
    characterStageIcon->SetObj(shown->sceneObject);
    characterStageIcon->Self().SetActive(true);
}

void StageSelect::RefreshCharacterStageIcon(int stage) {
    // The buttons belong to the map chosen last. When that map is not on show, as when a stage is
    // opened from an event, the marker stays where it is.
    if (!characterStageIcon || storyStageButtons.empty() || !storyStageButtons.front()->Self().IsActiveInHierarchy())
        return;
    if (stage < 1 || stage > std::ssize(storyStageButtons)) return;
    SceneObject& button = storyStageButtons[stage - 1]->Self();
    SceneObject& marker = characterStageIcon->Self();
    // The marker is moved under the button's parent first, so the child count below already
    // includes it and count - 1 is the last place. The position is set at the end, after the
    // change of parent can no longer affect it.
    marker.SetParent(button.Parent());
    marker.SetSiblingIndex(button.Parent()->ChildCount() - 1);
    marker.SetPosition(button.Position());
}

void StageSelect::GenerateEventStages() {
    if (alertEventStage) alertEventStage->SetActive(false);
    if (!eventStageWindow) return;
    // Everything is hidden first, and only the entries of open events are shown again, so an event
    // that has ended disappears on the next run.
    for (const Ref<SceneObject>& child : eventStageWindow->Children()) child->SetActive(false);
    for (const auto& event : SHVAsset::Main().GetSheet<GameEventData>()) {
        if (event->stageChapter.empty()) continue;
        const bool open = event->GetExpireBase().Check();
        // The alert goes with the first open event found and is not raised again once the flag is
        // set. A later run therefore only switches it off, at the top of this method.
        if (!alertedEventStage && open) {
            alertedEventStage = true;
            if (alertEventStage) alertEventStage->SetActive(true);
        }
        const Ref<SceneObject> entry = eventStageWindow->Find(event->stageChapter);
        if (!entry || !open) continue;
        entry->SetActive(true);
        if (const Ref<Button> button = entry->GetComponent<Button>()) {
            // This method can run more than once, and a second subscription would open the event
            // twice per click.
            button->onClick.Unsubscribe(this);
            button->onClick.Subscribe(this, [this, chapter = event->stageChapter] { SelectEvent(chapter); });
        }
    }
}

void StageSelect::SelectEvent(const std::string& chapEventName) {
    // An empty name means the event chosen last, so the window can be opened again without knowing
    // which one it was.
    if (!chapEventName.empty()) lastChapEventName = chapEventName;
    const std::string chapter = lastChapEventName;
    if (chapter.empty() || !stageSelectEventGO) return;
    const Ref<SceneObject> chapterWindow = stageSelectEventGO->Find(chapter);
    if (!chapterWindow) return MyLog::LogError("No window for the event chapter " + chapter);

    stageSelectEventGO->SetActive(true);
    // The close button shares this parent with the chapter windows and must keep its state, so it
    // is passed over.
    for (const Ref<SceneObject>& child : stageSelectEventGO->Children())
        if (child->Name() != closeButtonName) child->SetActive(child->Name() == chapter);
    SceneObject& stageTemplate = chapterWindow->At(eventStagePath);
    SceneObject& list = *stageTemplate.Parent();
    // The copies of an earlier visit stand after the template. They are destroyed from the end, so
    // the places still to be visited do not move, and the template and what stands before it
    // remain.
    for (int i = list.ChildCount() - 1; i > stageTemplate.SiblingIndex(); --i) list.Child(i).DestroyNow();
    stageTemplate.SetActive(true);
    std::vector<Ref<SceneObject>> copies;
    for (int i = 0; i < eventStageCount; ++i) copies.push_back(Spawn(Ref(stageTemplate), Ref(list)));
    stageTemplate.SetActive(false);

    const DateTime now = DataStorage::currentData->onlineTime;
    for (int i = 0; i < eventStageCount; ++i) {
        const std::string id = StageIdOf(chapter, i + 1);
        SceneObject& copy = *copies[i];
        copy.SetName(id);
        bool notFound = false;
        const bool open = StageSave::IsNotExpired(id, notFound);
        // The first stage needs only its dates to be open; each later one also needs the stage
        // before it cleared. At i = 2 the copy is stage 3, and the id built from i is that of
        // stage 2.
        const bool unlocked = open && (i == 0 || StageSpawner::IsStageCleared(StageIdOf(chapter, i)));
        const Ref<Button> button = copy.GetComponent<Button>();
        button->SetInteractable(unlocked);
        copy.SetActive(!notFound);
        // The row is read without a check below, so a number with no stage must leave the loop
        // here.
        if (notFound) continue;

        SceneObject& locked = copy.At(lockedName);
        locked.SetActive(!unlocked);
        const std::string stageReq = StageSave::GetStageData(id)->stageReq;
        // An open stage may still have a requirement of its own. The lock then covers it, and a
        // click on the lock names the stages to clear.
        if (unlocked && !stageReq.empty()) {
            locked.SetActive(!AllCleared(stageReq));
            if (const Ref<Button> lock = locked.GetComponent<Button>()) {
                lock->onClick.Clear();
                // The text is captured by value because the click comes long after this pass of
                // the loop has ended.
                lock->onClick.Subscribe(this, [stageReq] {
                    PopUp::Message(LanguageController::Format("Clear stage {0} to unlock", stageReq));
                });
            }
        }
        SceneObject& date = locked.At("Date");
        // StageSave::lastExpire is shared and not tied to an id, so it is read in the same pass as
        // this stage's IsNotExpired call. A stage held back only by the one before it has a start
        // in the past and shows no date.
        const bool opensLater = !unlocked && StageSave::lastExpire.start > now;
        date.SetActive(opensLater);
        if (opensLater) SetLabel(date, LanguageController::MonthDay(StageSave::lastExpire.start));

        SetLabel(copy, std::to_string(i + 1));
        button->onClick.Clear();
        button->onClick.Subscribe(this, [this, id] { OpenStageDetail(id); });
    }
}

void StageSelect::OpenStageDetail(const std::string& id) {
    const std::shared_ptr<StageData> row = StageSave::GetStageData(id);
    if (!row) return MyLog::LogError("No stage " + id + " to show");
    // Set before the start button is refreshed, since CanStart reads it. An unknown id has already
    // returned, leaving the panel and the stage chosen before untouched.
    stageId = id;
    RefreshStartButton();
    stageText->SetText(StageTitle(id));
    const int limit = StageSave::GetLimit(id);
    // A limit of 0 or less shows no counter. With a limit of 3 and a count of 1 the text reads
    // 2/3.
    limitText->Self().SetActive(limit > 0);
    if (limit > 0) limitText->SetText(LanguageController::Format("Remaining  {0}/{1}", limit - StageSave::GetCount(id), limit));
    RefreshCharacterStageIcon(StageSpawner::GetStage(row.get()));

    // A row with a preset difficulty leaves the player no choice, so the buttons are hidden and
    // the preset is taken as it is.
    const std::optional<Difficulty> preset = ParseDifficulty(row->presetDifficulty);
    for (const Ref<Button>& button : difficultyButtons) button->Self().SetActive(!preset);
    if (preset) {
        difficulty = *preset;
    } else {
        const std::vector<float>* results = DataStorage::currentData->stageResults.Find(id);
        // Results are stored by difficulty from the lowest, so their number is the index of the
        // next one to try: none gives 0, two give 2. The cap keeps a stage with a full list on the
        // highest.
        difficulty = static_cast<Difficulty>(std::min<int>(results ? static_cast<int>(results->size()) : 0, lastDifficulty));
    }

    if (const Ref<Transition> transition = stageDetail->GetComponent<Transition>()) {
        transition->StartTransition();
    } else {
        stageDetail->SetActive(true);
    }
    // Brings the panel back to its plain state, whatever kind of stage was shown before. The
    // branches below change only what differs for their kind, so this must come before them.
    ClearDetailLists();
    // Reward text that cannot be read throws. It is caught here so that the rest of the panel is
    // still filled in.
    try {
        Inventory::ParseAndShowItems(row->firstDrops, *firstDropList);
    } catch (const std::exception& error) {
        MyLog::LogError(fmt::format("The first rewards of stage {} could not be read: {}", id, error.what()));
    }

    const std::string chapter = StageSpawner::GetChapter(id);
    if (chapter == survivalChapter || chapter == goldChapter) {
        ShowSurvivalRewards(chapter);
    } else if (row->stageType == StageType::bossContinous) {
        firstDropText->Self().SetActive(false);
        bestTimeText->Self().SetActive(false);
        ShowCharacterList();
    } else {
        firstDropText->SetText(LanguageController::Translate("First Rewards:"));
        dropInfo->Self().SetActive(false);
        bestTimeText->Self().SetActive(true);
    }

    ShowRules(*row);
    if (row->stageType != StageType::bossContinous) ShowBears(*row);

    // Both kinds of drop go into the same list, the fixed ones after the others.
    Inventory::ShowItems(row->drops, *dropList, false, false, true);
    try {
        Inventory::ParseAndShowItems(row->fixedDrops, *dropList);
    } catch (const std::exception& error) {
        MyLog::LogError(fmt::format("The fixed rewards of stage {} could not be read: {}", id, error.what()));
    }
    // Left to the end because it needs both the stage and the difficulty chosen above.
    RefreshDifficulty();
}

void StageSelect::ClearDetailLists() {
    for (const Ref<SceneObject>& child : dropList->Children()) child->DestroyNow();
    // Only active item slots are destroyed. An inactive slot or a child of another kind stays for
    // the next stage.
    for (const Ref<SceneObject>& child : firstDropList->Children())
        if (child->IsActive() && child->GetComponent<ItemSlotPref>()) child->DestroyNow();
    dropInfo->Self().SetActive(false);
    firstDropText->Self().SetActive(true);
    if (characterAvailablePref) characterAvailablePref->Self().Parent()->Parent()->SetActive(false);
    if (rules) rules->SetActive(false);
    // An entry may have been destroyed along with its parent, so each reference is tested before
    // use.
    for (const Ref<SceneObject>& entry : bearEntries)
        if (entry) entry->DestroyNow();
    bearEntries.clear();
    if (bearEntry) bearEntry->Parent()->Parent()->SetActive(false);
}

void StageSelect::ShowBears(const StageData& row) {
    if (!bearEntry) return;
    std::vector<std::string> bears;
    // The boss leads the row, and AddUnique keeps it from appearing again when it is among the
    // enemy types too.
    if (!row.boss.empty()) bears.push_back(row.boss);
    for (const std::string& bear : row.enemyTypes) Lists::AddUnique(bears, bear);
    // The template is switched on while it is copied, so that the copies come out visible, and off
    // again after the loop.
    bearEntry->SetActive(true);
    for (const std::string& bear : bears) {
        const Ref<CharacterDiary> page = Assets::Find<CharacterDiary>("hub/diary/" + bear);
        // A bear with no diary page or no icon is left out. If that leaves none, the whole section
        // is hidden at the end.
        if (!page || !page->icon) continue;
        const Ref<SceneObject> entry = Spawn(bearEntry, bearEntry->Parent());
        entry->SetName(bear);
        // As the diary shows it: a shadow until the stage that reveals its page is cleared.
        const bool hidden = !page->unlockStage.empty() && !StageSpawner::IsStageCleared(page->unlockStage);
        const Ref<Image> icon = entry->At("Icon").GetComponent<Image>();
        icon->SetSprite(page->icon);
        icon->SetColor(hidden ? Color::Black() : Color::White());
        entry->At("Boss").SetActive(bear == row.boss);
        bearEntries.push_back(entry);
    }
    bearEntry->SetActive(false);
    // A row of fewer bears than the grid holds stands in its middle.
    if (const Ref<Grid> grid = bearEntry->Parent()->GetComponent<Grid>())
        grid->SetColumns(std::clamp(static_cast<int>(bearEntries.size()), 1, bearColumns));
    bearEntry->Parent()->Parent()->SetActive(!bearEntries.empty());
}

void StageSelect::ShowRules(const StageData& row) {
    if (!rules) return;
    const StageTypeInfo* info = stageTypes ? stageTypes->Find(row.stageType) : nullptr;
    // ClearDetailLists has already hidden the rules, so a stage type with no entry simply shows
    // none.
    if (!info) return;
    // The boss rush says more than its banner: how its heroes take turns.
    const std::string text = row.stageType == StageType::bossContinous ? "boss rush rules" : info->description;
    rules->At("Text").GetComponent<Label>()->SetText(LanguageController::GetText(text));
    rules->At("Icon").GetComponent<Image>()->SetSprite(info->icon);
    rules->SetActive(true);
}

// Adds up what the waves passed so far have earned and shows it in place of the first rewards. The
// survival chapter reads its rewards from a table of their own, one row a wave; the other chapter
// that comes here counts the base gold of its stages.
void StageSelect::ShowSurvivalRewards(const std::string& chapter) {
    dropInfo->Self().SetActive(true);
    const int waves = DataStorage::currentData->survivalWavePassed.ValueOr(chapter);
    if (waves <= 0) {
        dropInfo->SetText(LanguageController::GetText("no rewards yet"));
    } else {
        ItemCounts total;
        if (chapter == survivalChapter) {
            const auto& rows = SHVAsset::Main().GetSheet<SurvivalRewardData>();
            // Wave numbers start at 1 but rows at 0: three waves passed add rows 0, 1 and 2. Waves
            // beyond the end of the table add nothing.
            for (int wave = 0; wave < waves && wave < std::ssize(rows); ++wave) {
                const std::vector<std::string> entries = rows[wave]->reward.ValueOr(chapter);
                // Equal items from different waves are merged: 10 of an item in one wave and 15 in
                // another show as a single 25.
                for (const auto& [item, qty] : Inventory::ParseItemsReq(entries, true)) total[item] += qty;
            }
        } else {
            // Here the wave is the stage number itself, so three waves add stages 1 to 3, and a
            // number with no row is skipped.
            for (int wave = 1; wave <= waves; ++wave)
                if (const std::shared_ptr<StageData> row = StageSave::GetStageData(StageIdOf(chapter, wave)))
                    total["gold"] += row->baseGold;
        }
        Inventory::ShowItems(total, *firstDropList, false);
        dropInfo->SetText(LanguageController::Format("WAVE {0}", waves));
    }
    firstDropText->SetText(LanguageController::Translate("Today's rewards"));
    // Puts the line with the wave count last among its siblings.
    dropInfo->Self().SetSiblingIndex(dropInfo->Self().Parent()->ChildCount() - 1);
    bestTimeText->Self().SetActive(false);
}

void StageSelect::ShowCharacterList() {
    if (!characterAvailablePref) return;
    // The list is built anew at each opening, because the used and unlocked heroes may have
    // changed since the last one.
    for (const Ref<SceneObject>& entry : characterEntries)
        if (entry) entry->DestroyNow();
    characterEntries.clear();
    characterAvailablePref->Self().Parent()->Parent()->SetActive(true);
    characterAvailablePref->Self().SetActive(true);
    const std::vector<std::string>& used = DataStorage::currentData->bossContinousSave.usedCharacters;
    for (const auto& [name, character] : DataStorage::instance->allCharacters) {
        const Ref<Button> entry = Spawn(characterAvailablePref, characterAvailablePref->Self().Parent());
        entry->Self().SetName(name);
        entry->Self().At("Icon").GetComponent<Image>()->SetSprite(character->menuIcon);
        entry->Self().At("Used").SetActive(std::ranges::find(used, name) != used.end());
        entry->Self().At("Locked").SetActive(!CharacterSelect::IsCharacterUnlocked(name));
        // A hero who is locked, or who has fought today's rush already, cannot be chosen.
        entry->SetInteractable(CharacterAvailable(name));
        entry->onClick.Clear();
        entry->onClick.Subscribe(this, [this, name] {
            // Asked again at the click, since the hero may have been used after the list was
            // drawn. The choice is made before the two refreshes because both read the selected
            // character.
            if (!CharacterAvailable(name)) return;
            if (characterSelect) characterSelect->SelectCharacter(name);
            MarkChosenCharacter();
            RefreshStartButton();
        });
        characterEntries.push_back(entry->Self());
    }
    characterAvailablePref->Self().SetActive(false);
    MarkChosenCharacter();
}

void StageSelect::MarkChosenCharacter() {
    const Ref<CharacterInfo> current = CharacterSelect::SelectedCharacter();
    // Entries carry the hero's name from the catalogue, and that is what ties them to the current
    // hero. With no hero selected, the mark is taken off them all.
    for (const Ref<SceneObject>& entry : characterEntries)
        if (const Ref<SceneObject> chosen = entry ? entry->Find("Chosen") : nullptr)
            chosen->SetActive(current && entry->Name() == current->Name());
}

// Decides both whether the start button can be pressed and whether StartGame goes ahead, so the
// two cannot disagree. Beyond the stage being playable, only the boss rush asks about the hero,
// who must be unlocked and not yet used.
bool StageSelect::CanStart() const {
    if (stageId.empty() || !StageSave::IsPlayable(stageId)) return false;
    const std::shared_ptr<StageData> row = StageSave::GetStageData(stageId);
    if (!row || row->stageType != StageType::bossContinous) return true;
    const Ref<CharacterInfo> current = CharacterSelect::SelectedCharacter();
    return current && CharacterAvailable(current->Name());
}

void StageSelect::RefreshStartButton() {
    startButton->SetInteractable(CanStart());
}

void StageSelect::RefreshDifficulty() {
    for (int j = 0; j < std::ssize(difficultyButtons); ++j) {
        const Ref<Button>& button = difficultyButtons[j];
        // The lowest difficulty is open from the start; each other one needs this stage cleared on
        // the one just below it, so index 2 asks for a clear at index 1.
        const bool reached = j == 0 || StageSpawner::IsStageCleared(stageId, static_cast<Difficulty>(j - 1));
        button->SetInteractable(reached);
        button->Self().At(lockedName).SetActive(!reached);
        // Only a difficulty that is open but not chosen is faded to half. A locked one stays at
        // full strength under its lock.
        if (const Ref<CanvasGroup> group = button->GetComponent<CanvasGroup>())
            group->SetAlpha(!reached || j == DifficultyIndex() ? chosenAlpha : otherAlpha);
    }
    bestTimeText->SetText(BestTimeText(stageId, difficulty));
}

void StageSelect::ChooseDifficulty(int index) {
    // The index can come from outside the button list, so it is held within the real difficulties:
    // -1 becomes 0, and anything too high becomes the last.
    difficulty = static_cast<Difficulty>(std::clamp(index, 0, lastDifficulty));
    RefreshDifficulty();
}

void StageSelect::StartGame() {
    // The hero may have changed on another screen since the panel was drawn.
    if (!CanStart()) return RefreshStartButton();
    // The panel may not have existed yet when OnStart stored it, so it is fetched again if the
    // reference is empty.
    if (!characterSelect) characterSelect = CharacterSelect::panel;
    characterSelect->ButtonStart(stageId);
}
