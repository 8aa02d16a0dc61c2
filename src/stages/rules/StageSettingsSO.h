#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/Event.h"
#include "stages/run/StageType.h"

class EnemyEntity;
class SceneObject;
class StageSpawner;

/// A rule that changes how matching stages play: special enemies, a time limit, a win that records nothing. The
/// assets of the resource folder "Stage Settings" are read when a stage scene opens, and each row that the spawner
/// sets up activates those whose conditions hold. Derived kinds add what their stages need.
class StageSettingsSO : public DataAsset {
public:
    static void Describe(Type<StageSettingsSO>& type);

    /// Every condition holds for the current stage: its chapter, its id, the run's difficulty and its type. An empty
    /// list, or the type `normal`, asks nothing.
    bool CheckCondition() const;
    /// When the rule is activated for a stage, which may happen several times in one scene.
    virtual void OnInit() {}
    /// When a stage under this rule is won.
    virtual void OnCompleted() {}

    static Ref<StageSpawner> stageSpawner();

    std::vector<std::string> chapterId;
    std::vector<std::string> stageId;
    std::vector<Difficulty> difficulty;
    /// Join the stage's enemies under their ids, in place of any of the same id.
    std::vector<Ref<EnemyEntity>> specialEnemies;
    StageType stageType = StageType::normal;
    /// A won stage keeps no best time and grants no first drops.
    bool noStageResult = false;
    /// Raised with every enemy object that a spawn point creates.
    Event<Ref<SceneObject>> onEnemySpawned;
    /// Seconds; the run takes the largest of its rules. 0 is none.
    float timeLimit = 0;
    /// Raised at the end of every rush.
    Event<> onRushDone;
    /// Raised with every created enemy once it is set up.
    Event<Ref<EnemyEntity>> onEnemySpawn;
};
