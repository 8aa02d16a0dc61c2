#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "stages/run/StageType.h"

class Button;
class CharacterSelect;
class Label;
class TemplatePreviewEquip;
struct StageData;
class StageTypeList;

/// The stage-select screen of the main menu: chapter maps and lists, event chapters, the detail panel of a stage
/// with its difficulty, rewards and best time, and the start button. It also holds the difficulty that the next run
/// is played on.
class StageSelect final : public Component {
public:
    static void Describe(Type<StageSelect>& type);

    /// The difficulty of the next run and of the one being played.
    static inline Difficulty difficulty = Difficulty::easy;
    /// The colour of each difficulty's name, by its index.
    static inline const std::array<Color, static_cast<size_t>(Difficulty::count)> difficultyColors{
        Color{0, 1, 1, 1}, Color{1, 235 / 255.f, 4 / 255.f, 1}, Color{1, 0, 0, 1}, Color{1, 0, 1, 1}};

    static int DifficultyIndex() { return static_cast<int>(difficulty); }
    static std::string DifficultyName();
    /// The difficulty of that name, in any letter case; none for another name.
    static std::optional<Difficulty> ParseDifficulty(const std::string& name);
    /// "Best Time: mm:ss", or empty when the stage is not cleared on that difficulty.
    static std::string BestTimeText(const std::string& stageId, Difficulty on);

    /// Shows the chapter's map, or the plain list for a chapter without one, and fills its stage buttons.
    void SelectChapter(const std::string& chapter);
    /// Shows the entries of the event chapters whose date window is open.
    void GenerateEventStages();
    /// Fills the window of an event chapter; an empty name reopens the last one.
    void SelectEvent(const std::string& chapEventName);
    /// Fills and shows the detail panel and sets the difficulty of the next run.
    void OpenStageDetail(const std::string& id);
    /// Locks the difficulties that are not reached yet, marks the chosen one and shows its best time.
    void RefreshDifficulty();
    /// Sets the difficulty of the next run, when its button is open.
    void ChooseDifficulty(int index);
    /// Puts the hero's marker on the button of that stage number of the open map.
    void RefreshCharacterStageIcon(int stage);
    /// Starts the stage of the detail panel with the current hero.
    void StartGame();

    const std::string& StageId() const { return stageId; }
    /// The detail's title: "Stage 1-4" in a numbered chapter, else the chapter's name and the stage's number, as
    /// "Gold Rush 2", in the player's language.
    std::string StageTitle(const std::string& id) const;
    /// What a stage's button shows: the id in a numbered chapter, whose map has the chapter's stages only; elsewhere
    /// the number, under the chapter's own tab.
    static std::string ButtonLabel(const std::string& chapter, int number);
    const std::vector<Ref<Button>>& StoryStageButtons() const { return storyStageButtons; }

    static inline bool alertedEventStage = false;
    static inline std::string lastChapEventName;

private:
    void OnStart() override;
    /// Labels each button with its stage id, points it at the detail panel and locks it behind the stage before.
    void FillStageButtons(const std::string& chapter, const std::vector<Ref<Button>>& buttons);
    void ShowFrontCharacter();
    static bool IsNumbered(const std::string& chapter);
    /// The translated name on the chapter's button, or empty.
    std::string ChapterName(const std::string& chapter) const;
    void ShowSurvivalRewards(const std::string& chapter);
    void ShowCharacterList();
    /// Lists the stage's boss and the kinds of bear that it sends, as pictures of the diary.
    void ShowBears(const StageData& row);
    void ShowRules(const StageData& row);
    /// Rings the entry of the hero who would fight.
    void MarkChosenCharacter();
    void ClearDetailLists();
    void RefreshStartButton();
    /// When the stage is playable and, for the boss rush, the hero who plays may still fight it today.
    bool CanStart() const;

    std::vector<Ref<Button>> stageButtons;
    std::vector<Ref<Button>> difficultyButtons;
    std::vector<Ref<Button>> chapterButtons;
    /// The chapter of each chapter button, whose child "Chosen" marks the open one.
    std::vector<std::string> chapterCodes;
    Ref<SceneObject> eventStageWindow;
    Ref<SceneObject> storyStageWindow;
    /// By chapter code; a map's first child holds its stage buttons.
    OrderedMap<std::string, Ref<SceneObject>> maps;
    /// Windows that stand in a map's place for a mode of their own, such as the cave, by the code of its button.
    OrderedMap<std::string, Ref<SceneObject>> modeWindows;
    Ref<SceneObject> stageSelectEventGO;
    Ref<Button> startButton;
    Ref<Label> limitText;
    Ref<SceneObject> stageDetail;
    Ref<Label> stageText;
    Ref<Label> bestTimeText;
    Ref<SceneObject> dropList;
    Ref<SceneObject> firstDropList;
    Ref<Label> firstDropText;
    Ref<Label> dropInfo;
    Ref<TemplatePreviewEquip> characterStageIcon;
    /// One entry of the boss rush's heroes, with the children "Icon", "Used" and "Locked".
    Ref<Button> characterAvailablePref;
    /// What the stage's kind of run asks, with the children "Icon" and "Text"; hidden for a plain stage.
    Ref<SceneObject> rules;
    Ref<StageTypeList> stageTypes;
    /// One bear of the stage, with the children "Icon" and "Boss", in a grid inside the panel that it lists them in.
    Ref<SceneObject> bearEntry;
    std::vector<Ref<SceneObject>> bearEntries;
    Ref<CharacterSelect> characterSelect;
    Ref<SceneObject> alertEventStage;

    std::string stageId;
    std::vector<Ref<Button>> storyStageButtons;
    std::vector<Ref<SceneObject>> characterEntries;
};
