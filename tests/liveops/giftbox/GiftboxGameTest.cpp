/*
 * Plays the giftbox game in its window and checks its stages, clock, speed and payout. One test
 * taps through the first stage and leaves early; the other sets scores directly and ends its games
 * through GameOver. A running game raises the global Time::Scale, so both tests check that it is
 * back at 1 afterwards.
 */
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "data/hub/DataStorage.h"
#include "liveops/giftbox/GameManager.h"
#include "liveops/giftbox/Giftbox.h"
#include "platform/assets/Assets.h"
#include "platform/core/Time.h"
#include "platform/scene/Spawn.h"
#include "progression/inventory/Inventory.h"
#include "support/Game.h"

using GiftboxGame = HubTest;

namespace {

Ref<GiftboxCleaning::GameManager> OpenGame(Game& game) {
    const auto canvas = game.SpawnXml(R"(<Canvas name="Screen" />)");
    const auto window = Spawn(Assets::Load<SceneObject>("templates/liveops/Giftbox Window"), canvas);
    // This short run ends before the countdown does, so the caller gets a game without boxes.
    game.Run(0.2);
    return window->GetComponentInChildren<GiftboxCleaning::GameManager>();
}

}  // namespace

TEST_F(GiftboxGame, StagesGrowFromTwoBoxesWithOneBearAndTheClockRunsInRealTime) {
    const auto manager = OpenGame(game);
    EXPECT_TRUE(manager->Giftboxes().empty()) << "the countdown comes first";
    game.Run(3.2);
    ASSERT_EQ(manager->CurrentStage(), 1);
    ASSERT_EQ(manager->Giftboxes().size(), 2u);
    int bears = 0;
    for (const auto& box : manager->Giftboxes()) bears += box->IsEnemy();
    EXPECT_EQ(bears, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);

    // A plain box freezes the taps, while the clock goes on.
    const float before = manager->TimeLeft();
    for (const auto& box : manager->Giftboxes()) {
        if (!box->IsEnemy()) game.Tap(box);
    }
    game.Run(0.3);
    EXPECT_TRUE(manager->Paused());
    EXPECT_LT(manager->TimeLeft(), before);
    // The freeze has to pass before a tap on the bear can count.
    game.Run(1.5);
    for (const auto& box : manager->Giftboxes()) {
        if (box->IsEnemy()) game.Tap(box);
    }
    game.Run(1);
    EXPECT_EQ(manager->Score(), 1);
    EXPECT_EQ(manager->CurrentStage(), 2);

    const int energy = DataStorage::currentData->energyEvent;
    const int bells = Inventory::GetItemQty("bell");
    // Switches the window off from its Transition ancestor, without GameOver. The long run that
    // follows would expose a hidden game whose clock still ran out and charged for it.
    manager->Self().GetComponentInParent<Transition>()->Self().SetActive(false);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "leaving early gives the game its speed back";
    game.Run(35);
    EXPECT_EQ(DataStorage::currentData->energyEvent, energy) << "and spends nothing";
    EXPECT_EQ(Inventory::GetItemQty("bell"), bells);
}

TEST_F(GiftboxGame, AGameWithEnergyLeftPaysTheBestThresholdReachedOnce) {
    const auto manager = OpenGame(game);
    // The window's pairs run 20: 60, 12: 40, 6: 25, 2: 10, 0: 3.
    const std::tuple<int, int, int> games[] = {{2, 7, 25}, {1, 0, 3}, {0, 30, 0}};
    SaveDataSecure& save = *DataStorage::currentData;
    // A score of 7 passes 6 but not 12, so it pays 25; a score of 0 still reaches the lowest pair
    // and pays 3. Without energy even 30 pays nothing.
    for (const auto& [energy, score, bells] : games) {
        manager->PlayAgain();
        game.Run(3.2);
        // Set after PlayAgain and the countdown, so that the difference checked below comes from
        // the end of the game.
        save.energyEvent = energy;
        const int held = Inventory::GetItemQty("bell");
        manager->SetScore(score);
        manager->GameOver();
        game.Run(2.5);
        PopUp::HideGetItem();
        EXPECT_EQ(Inventory::GetItemQty("bell"), held + bells) << score;
        EXPECT_EQ(save.energyEvent, std::max(energy - 1, 0)) << score;
        EXPECT_FALSE(manager->IsEnabled());
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
    }
}
