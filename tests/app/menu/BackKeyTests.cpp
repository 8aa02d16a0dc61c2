/*
 * Checks which window a back press closes, and when the press is passed on as unanswered through
 * onEmptyBack. BackButtonController has to be started with OnRun before windows open or keys are
 * pressed.
 */
#include "app/menu/BackButtonController.h"
#include "app/popup/PopUp.h"
#include "support/Game.h"

using BackKey = BareGameTest;

TEST_F(BackKey, ClosesTheWindowThatOpenedLastAndThenReportsThatNoneIsLeft) {
    BackButtonController::OnRun();
    int unanswered = 0;
    BackButtonController::onEmptyBack.SubscribeForever([&] { ++unanswered; });
    const auto screen = game.SpawnXml(R"(<Canvas name="Screen">
        <Window name="A" active="false" /><Window name="B" active="false" /><Window name="C" active="false" /></Canvas>)");
    // The opening order B, C, A differs from the order in the XML. With C closed again, the
    // presses must close A and then B, passing over C.
    for (const char* name : {"B", "C", "A"}) screen->At(name).SetActive(true);
    screen->At("C").SetActive(false);

    game.PressBack();
    game.Run(1);
    EXPECT_FALSE(screen->At("A").IsActive());
    EXPECT_TRUE(screen->At("B").IsActive());
    game.PressBack();
    game.Run(1);
    EXPECT_FALSE(screen->At("B").IsActive());
    EXPECT_EQ(unanswered, 0);
    game.PressBack();
    EXPECT_EQ(unanswered, 1);
}

TEST_F(BackKey, WaitsWhileTwoOperationsAreUnderWay) {
    BackButtonController::OnRun();
    int unanswered = 0;
    BackButtonController::onEmptyBack.SubscribeForever([&] { ++unanswered; });
    PopUp::AddLoading("getting time");
    game.PressBack();
    EXPECT_EQ(unanswered, 1);
    PopUp::AddLoading("Logging in");
    game.PressBack();
    // One pending operation lets the press through, two swallow it. The swallowed press isn't kept
    // for later: after one operation ends, a new press raises the count from 1 to 2, not 3.
    EXPECT_EQ(unanswered, 1);
    PopUp::RemoveLoading("getting time");
    game.PressBack();
    EXPECT_EQ(unanswered, 2);
}
