#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "combat/player/PlayerController.h"
#include "combat/units/Unit.h"
#include "data/hub/DataStorage.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "service/Service.h"
#include "stages/progress/StageSave.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/Game.h"

/// The stage scene opened on a row of the test's own, as the menu would open it.
class StageFixture : public testing::Test {
protected:
    StageFixture() {
        game.AwaitData();
        game.RunUntil("the first pull", [] { return DataStorage::dataSynced; });
        // The tables must know the test's stage, or it would not be playable.
        AddStageRows({Json::Object({{"id", testStage}})});
    }

    /// Rows of text cells that the tables gain through a pull from the service.
    void AddStageRows(const std::vector<Json>& rows) {
        for (const Json& row : rows) game.GetService().Sheets().AddRow("main", "Stage Data", row);
        DataStorage::instance->UpdateData();
        const std::string last = rows.back().Find("id")->Text();
        game.RunUntil("the pulled rows", [&] { return bool(StageSave::GetStageData(last)); });
    }

    static constexpr const char* testStage = "9-1";

    void Open(const StageData& row) {
        StageSpawner::stageData = std::make_shared<StageData>(row);
        DataStorage::lastScene = "Character Select";
        Scenes::Load("Main");
        game.Run(0.2);
        game.RunUntil("the hero to walk in", [] { return PlayerController::Instance()->HasArrived(); });
    }

    /// Twenty bears over two segments, with the defaults of the spawner.
    static StageData Row(int seed, float segmentLength = 0) {
        StageData row;
        row.id = testStage;
        row.seed = seed;
        row.enemyCount = 20;
        row.enemyTypes = {"brown_bear"};
        row.baseHealth = 10;
        row.baseDamage = 2;
        row.baseGold = 4;
        row.baseExp = 3;
        row.segmentPercents = {0.5f, 0.5f};
        row.segmentCrates = {0, 0};
        row.segmentLength = segmentLength;
        return row;
    }

    Game game{Game::NoScene()};
};

/// The stage opened on a row with no bears of its own, for the bosses and bears that a test brings in by the hero.
class EmptyStageFixture : public StageFixture {
protected:
    explicit EmptyStageFixture(int seed = 3, float baseHealth = 100) : seed(seed), baseHealth(baseHealth) {
        OpenEmpty();
    }

    /// Opens the row again, afresh.
    void OpenEmpty() {
        StageData row = Row(seed);
        row.enemyCount = 0;
        row.baseHealth = baseHealth;
        Open(row);
        hero = PlayerController::Instance()->unit;
    }

    /// The enemy of that template ("davivezov"), spawned `offset` from the hero, after two frames.
    Ref<SceneObject> SpawnEnemy(const std::string& id, Vec3 offset) {
        const Ref<SceneObject> enemy =
            Spawn(Assets::Load<SceneObject>("templates/enemies/" + id), hero->Self().Position() + offset);
        game.Step(2);
        return enemy;
    }

    /// What `xml` describes, moved `away` ahead of the hero once spawned, after two frames.
    Ref<SceneObject> SpawnXmlAhead(const std::string& xml, float away) {
        const Ref<SceneObject> spawned = game.SpawnXml(xml);
        spawned->SetPosition(hero->Self().Position() + Vec3(away, 0, 0));
        game.Step(2);
        return spawned;
    }

    Ref<Unit> hero;

private:
    int seed;
    float baseHealth;
};
