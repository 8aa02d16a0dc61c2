#pragma once

#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "stages/run/Alliance.h"
#include "stages/run/StageTypeInfo.h"

class AudioClip;
class AudioClipSO;
class AudioSource;
class CharacterInfo;
class Image;
class Label;
class ResultsController;
class Unit;
struct StageData;

/// The controller of a stage: the living units of each side, the run's timer and gold, pause, game over and the
/// bookkeeping of a win.
class GameController final : public Component {
public:
    static void Describe(Type<GameController>& type);

    /// Clears the sides and the time limit for a new stage.
    static void Init();
    /// The nearest unit of the list, which loses those that were destroyed; none for an empty list.
    static Ref<Unit> CheckClosestUnit(Vec3 position, std::vector<Ref<Unit>>& units);
    /// The living units of one side; an empty list for a side without one.
    static const std::vector<Ref<Unit>>& Units(Alliance alliance);

    void Pause(bool state);
    /// `Pause` of the live controller, for buttons.
    static void PauseStage(bool state);
    void GameOver();
    /// Reached only through `StageSpawner::Win`.
    void Win();
    /// Banks the run's gold in the save, rounded half to even.
    void SaveGold();
    void RefreshStageText();
    void CallStageTypeInfo();
    /// Shows the hero's portrait: a picture, or an animated portrait in each slot.
    void SetPortraitSprite(Ref<Object> result);
    /// The played hero's portrait in another outfit, in place of the one shown.
    void ShowPortraitOf(const std::string& skin);
    static void SetTimeScale(float value);
    /// Fades the stage's music over to `clip`.
    void ChangeMusic(Ref<AudioClip> clip);

    float Gold() const { return gold; }
    void SetGold(float value);
    /// Seconds since the timer started; game time, so it stops in a pause.
    float ElapsedTime() const;
    void StartTimer();
    bool IsWinShowing() const;
    bool IsGameOverShowing() const;
    bool IsPaused() const;
    /// One of the played hero's lines, through the hero's voice player.
    void PlayVoice(Ref<AudioClipSO> CharacterInfo::* line);
    const Ref<Label>& StageText() const { return stageText; }
    const Ref<Label>& DifficultyText() const { return difficultyText; }
    /// The bar and name of the boss on the field, which it takes over as it comes.
    Ref<Image> BossHealthBar() const { return bossHealthBar; }
    Ref<Label> BossNameText() const { return bossNameText; }
    /// The stage's one button that picks up the weapon in reach; hidden until one is.
    Ref<SceneObject> PickupButton() const { return pickupButton; }

    // The debug menu's.
    void ClearStage();
    void KillAll();
    void DebugNextSegment();
    void DebugRush();
    void MoveRight(float x);
    void SwitchCamera();

    static inline Ref<GameController> instance;
    /// The living units of each side; a stage's start empties them.
    static inline OrderedMap<Alliance, std::vector<Ref<Unit>>> allianceUnits;
    /// Seconds; 0 is none.
    static inline float timeLimit = 0;

    Ref<SceneObject> scaler;
    /// The results screen of the win window.
    Ref<ResultsController> resultsController;
    /// The pickup of an item that an enemy drops.
    Ref<SceneObject> dropItemTemplate;
    /// The sack that the hero hops in, on the stages of the sack race alone.
    Ref<SceneObject> beruangKarung;
    /// The music of running stages.
    Ref<AudioClip> musicRunning;
    /// Raised on a real game over, not on the death that ends a survival or gold run as a win.
    Event<> onGameOver;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ShowPortrait();
    /// Nothing can end the run once it is won: the hero no longer dies and is no longer hit.
    void EndPlayerFight();
    void RecordBestTime(const StageData& row);
    void ShowTime(float seconds);

    Ref<SceneObject> gameOverWindow;
    Ref<SceneObject> pauseWindow;
    Ref<SceneObject> winWindow;
    Ref<Image> iconCharacter;
    Ref<Image> portraitCharacter;
    Ref<Image> portraitCharacter2;
    Ref<Label> goldText;
    Ref<Label> timeElapsedText;
    float startTime = 0;
    Ref<SceneObject> listDropItem;
    Ref<SceneObject> tutorial;
    Ref<SceneObject> pickupButton;
    Ref<SceneObject> stageTypeInfoGO;
    Ref<StageTypeList> stageTypes;
    Ref<SceneObject> debugMenu;
    Ref<Image> bossHealthBar;
    Ref<Label> bossNameText;
    Ref<Label> stageText;
    Ref<Label> difficultyText;
    Ref<AudioSource> BGM;
    float gold = 0;
    bool ended = false;
};
