#include "data/hub/DataStorage.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using testing::ElementsAre;

TEST(DataJourney, WhatIsGainedAtTheFirstLaunchIsThereAtTheNext) {
    Install install;
    ASSERT_TRUE(install.Launch(
        [](Game& game) {
            game.AwaitData();
            EXPECT_EQ(DataStorage::GetGold(), 500);
            EXPECT_THAT(DataStorage::currentData->unlockedWeapons, ElementsAre("melee_t1", "hg_t1", "ar_t1"));
            Inventory::ConsumeOrAddItems({{"gold", 250}, {"quivlet_t2", 7}, {"rado", 1}}, true, ItemSource::Stage,
                                         false);
        },
        Game::NoScene()));
    EXPECT_TRUE(install.Launch(
        [](Game& game) {
            game.AwaitData();
            EXPECT_EQ(DataStorage::GetGold(), 750);
            EXPECT_EQ(Inventory::GetItemQty("quivlet_t2"), 7);
        },
        Game::NoScene()));
}
