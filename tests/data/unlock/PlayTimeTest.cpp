/*
 * Checks that the record's play time follows real seconds, by comparing it before and after ten
 * seconds spent paused at time scale zero.
 */
#include "data/hub/DataStorage.h"
#include "platform/core/Time.h"
#include "support/Game.h"

using PlayTimeCount = HubTest;

TEST_F(PlayTimeCount, RealTimeCountsWhateverTheTimeScaleAndThePause) {
    game.Run(1.5);
    const double before = DataStorage::currentData->playTime.TotalSeconds();
    EXPECT_GT(before, 0.5);
    Time::SetScale(0);
    Application::SetPaused(true);
    game.Run(10);
    EXPECT_NEAR(DataStorage::currentData->playTime.TotalSeconds() - before, 10, 1.01);
}
