/*
 * Tests two debugging aids in the scene "Debug Scene": the log console, opened by a key sequence,
 * and the frame time display. The console test launches the game twice on one `Install`, because
 * what it checks is the stored flag that passes from one launch to the next.
 */
#include "platform/storage/StoredSettings.h"
#include "platform/ui/LogConsole.h"
#include "support/Game.h"

namespace {

void TypeKeys(Game& game, const std::string& keys) {
    // Each character becomes a tap on the key of that name, so '4' taps "Key 4".
    for (const char key : keys) game.Tap(fmt::format("Key {}", key));
}

bool ConsoleShown() {
    return World::FindComponent<LogConsole>()->IsShown();
}

}  // namespace

TEST(ConsoleKey, TheSequenceAfterAnyKeysOpensTheConsoleWhichReopensAtTheNextLaunchButNotTheFirst) {
    Install install;
    ASSERT_TRUE(install.Launch(
        [](Game& game) {
            game.Run(1);
            TypeKeys(game,
                     "12"
                     "471583");
            // Two other keys came first and the last of the sequence is still to come; the next
            // tap completes it.
            EXPECT_FALSE(ConsoleShown());
            TypeKeys(game, "9");
            EXPECT_TRUE(ConsoleShown());
            EXPECT_TRUE(game.Sees("getting time"));
            game.Screenshot("shell/debug console");
            game.Run(3);
            // The first launch forgets an open console after its first seconds.
            EXPECT_FALSE(StoredSettings::Has("showLog"));
            game.PressBack();
            EXPECT_FALSE(ConsoleShown());
            // Opened again after those first seconds, the console is left open when this launch
            // ends, which the second launch depends on.
            TypeKeys(game, "4715839");
            EXPECT_TRUE(ConsoleShown());
        },
        {.firstScene = "Debug Scene"}));
    EXPECT_TRUE(install.Launch(
        [](Game& game) {
            game.Run(1);
            // The console does not return at once: it is hidden after one second and shown by 3.5.
            EXPECT_FALSE(ConsoleShown());
            game.Run(2.5);
            EXPECT_TRUE(ConsoleShown());
            game.PressBack();
            EXPECT_FALSE(ConsoleShown());
            EXPECT_EQ(StoredSettings::GetInt("showLog"), 0);
        },
        {.firstScene = "Debug Scene"}));
}

TEST(FrameTime, ShowsOnlyInDebugBuildsOrWhenAsked) {
    Game game({.firstScene = "Debug Scene"});
    game.Run(1);
    EXPECT_FALSE(game.Sees(" fps)"));
    game.Tap("Frame Time");
    // Smoothed over many frames.
    game.Run(2);
    // 1000 ms / 60 frames = 16.7 ms.
    EXPECT_TRUE(game.Sees("16.7 ms (60 fps)"));
    game.Tap("Frame Time");
    game.Step();
    EXPECT_FALSE(game.Sees(" fps)"));
}
