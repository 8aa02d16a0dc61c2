#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "combat/player/PlayerController.h"
#include "data/hub/DataStorage.h"
#include "platform/scene/Scenes.h"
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
