#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "stages/run/StageType.h"

class BoxCollider;
class Button;
class Collider;
class EnemyEntity;
class IndividualSpawner;
class Label;
class Unit;
class MapController;
class StageSettingsSO;
struct StageData;

/// The field's extent on the ground: x from left to right, z from bottom to top.
struct FieldBox {
    Vec3 min;
    Vec3 max;
};

/// Loads stages and lays out the stage scene's field, segment by segment from the row's seed: the spawn points ahead
/// of the player, those that wait for the rush at the segment's end and the boss. It also runs the rush and wins.
class StageSpawner final : public Component {
public:
    static void Describe(Type<StageSpawner>& type);

    // Stage ids: a chapter code, "-" and a number.

    /// A clear on a higher difficulty counts for the lower ones too.
    static bool IsStageCleared(const std::string& stageId, Difficulty difficulty = Difficulty::easy);
    /// What comes before the first "-" of a stage id: "1" of "1-4", "DST" of "DST-2"; the whole id without one.
    static std::string GetChapter(const std::string& stageId);
    /// The chapter of that row, or of the current stage: the one loaded, else the save's last; empty without one.
    static std::string GetChapter(const StageData* row = nullptr);
    /// The number after the first "-", up to the next one; 1 when there is none or it is no number.
    static int GetStage(const std::string& stageId);
    static int GetStage(const StageData* row = nullptr);
    /// The current stage's chapter and its number + 1.
    static std::string NextStageId();
    /// "story", "blueprint", "talent", "extra", "survival" or, for another chapter, its code. Without one, of the
    /// current stage.
    static std::string GetChapterType(const std::optional<std::string>& chapter = std::nullopt);

    /// Makes the stage of that row current, false when there is none. With `changeScene` its opening conversation
    /// plays first when it has not been watched, and the stage scene follows, unless it is open and not `force`d.
    static bool LoadStageData(const std::string& stageId, bool changeScene, bool force);

    // The field, from the live edges. An offset shifts the box by (x, depth).

    static FieldBox GetBoundaries();
    static bool IsPointInBoundary(Vec3 point, float border, Vec2 offset = {});
    static Vec3 ClampPointInBoundary(Vec3 point, float border, Vec2 offset = {});
    /// On the ground; with `bossArea`, only in the rush zone at the right end.
    static Vec3 RandomPointInBoundary(float border, bool bossArea);

    /// Sets the spawner up for the current row: difficulty, rules, the enemy pool, and the first segment soon.
    void RefreshStage();
    /// Lays out the next segment, or ends the stage after the last.
    void NextSegment();
    /// A spawn point at `position`. Without a trigger distance it waits for the rush; `instant` fires it at once.
    void SpawnEnemy(Vec3 position, float distanceTrigger, bool boss, bool instant);
    Routine Rush();
    /// The endless rush of a gold stage, which keeps the field stocked.
    Routine GoldRush();
    /// The single way in which a stage is won. Only the first end of a run counts.
    void Win();
    void NextStage();
    void SetTopZ(float z);
    float TopLocalZ() const;
    /// Moves the left edge, which walls the field behind the player.
    void MoveLeftEdge(float x);
    /// Moves the right edge, where the field ends.
    void MoveRightEdge(float x);

    int CurrentSegment() const { return currentSegment; }
    int Wave() const { return wave; }
    bool InRush() const { return inRush; }
    int EnemiesEliminatedInSegment() const { return enemyEliminatedInSegment; }
    const std::vector<Ref<IndividualSpawner>>& PendingSpawners() const { return enemySpawners; }
    /// The run has ended, won or lost: nothing more is spawned or won.
    bool RunEnded() const;
    /// The wall behind the player; companions that need no rescue pass through it.
    Ref<Collider> LeftCollider() const { return leftCollider; }
    /// The captions of a survival run: the wave above, the countdown or the kills below.
    Ref<Label> SurvivalInfoText() const { return survivalInfoText; }
    Ref<Label> SurvivalSubInfoText() const { return survivalSubInfoText; }
    /// The buttons of the run's end windows, which a stage's rules may rebind.
    Ref<Button> NextStageButton() const { return nextStageButton; }
    const std::vector<Ref<Button>>& RetryButtons() const { return retryButtons; }
    const std::vector<Ref<Button>>& MainMenuButtons() const { return mainMenuButtons; }

    /// The current stage's row; it outlives the stage scene.
    static inline std::shared_ptr<StageData> stageData;
    static inline Ref<StageSpawner> instance;

    /// A crate template, chosen by the shared source outside the layout's: none when the scene has none.
    Ref<Unit> RandomCrate() const;

    std::vector<Ref<EnemyEntity>> enemies;
    /// The templates of the crates that segments hold; the scene's `SetStageCrates` fills it.
    std::vector<Ref<Unit>> crates;
    OrderedMap<std::string, Ref<EnemyEntity>> allEnemies;
    float totalChance = 0;
    bool noEnemy = false;
    /// Raised with each segment's index once it is laid out.
    Event<int> onNextSegment;
    /// The rules active in this stage.
    std::vector<Ref<StageSettingsSO>> stageSettings;
    /// Every rule of the resource folder, in its order.
    std::vector<Ref<StageSettingsSO>> allStageSettings;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    void Init();
    /// A running stage is won by reaching its right edge.
    void MakeFinishLine();
    void BindButtons();
    void LayOut(int count, float fromX, float toX, float topZ, float bottomZ, float minTrigger, float maxTrigger);
    void LaySegment(int segment);
    void LayRunningField();
    void PlaceCrates(int count, float fromX, float toX);
    void FinishSegments();
    void WinAfterDelay();
    void SetUpEnemy(EnemyEntity& enemy);
    void ActivateRules();
    void SetUpEndButtons();
    Ref<EnemyEntity> ChooseEnemy(float roll, bool boss) const;
    float PlayerX() const;

    float rushEnemyPercent = 0.7f;
    float segmentLength = 125;
    float rushSegmentLength = 25;
    std::string testStage = "1-1";
    Difficulty testDifficulty = Difficulty::easy;
    Ref<IndividualSpawner> spawner;
    Ref<SceneObject> top;
    Ref<SceneObject> bottom;
    Ref<SceneObject> left;
    Ref<SceneObject> right;
    Ref<Button> nextStageButton;
    std::vector<Ref<Button>> mainMenuButtons;
    std::vector<Ref<Button>> retryButtons;
    bool notSegmented = false;
    Ref<SceneObject> danger;
    Ref<Label> survivalInfoText;
    Ref<Label> survivalSubInfoText;
    Ref<MapController> mapController;
    int enemyEliminatedInSegment = 0;
    uint64_t currentRandomState = 0;
    /// The fight's own stream of the shared random source, from the scene's start to its end.
    int randomStream = 0;
    int currentSegment = -1;
    int wave = -1;
    std::vector<Ref<IndividualSpawner>> enemySpawners;
    Ref<Collider> leftCollider;
    RoutineHandle delayNextSegment;
    RoutineHandle rushRoutine;
    bool inRush = false;
    float lastRush = 0;
    bool won = false;
};
