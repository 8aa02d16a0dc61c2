/*
 * Tours the showcase window at three screen shapes, checking text layout and taking a picture on
 * its pages. The size is set before the game is created, so the scene starts in that shape.
 */
#include "platform/render/Screen.h"
#include "support/Game.h"

namespace {

void TourTheWindow(Vec2 screen, const std::string& shape) {
    Screen::SetSize(screen);
    Game game({.firstScene = "Showcase", .runStartupHooks = false});
    const auto look = [&](const std::string& page) {
        game.Run(0.3);
        game.ExpectTidyText();
        game.Screenshot(fmt::format("platform/window {} {}", shape, page));
    };
    look("items");
    EXPECT_FALSE(game.Sees("Open"));
    game.Tap("Discard");

    game.Tap("Languages");
    look("languages");
    EXPECT_TRUE(game.Sees("곰들이") && !game.Sees("atrevidos"));
    game.Tap("ES");
    EXPECT_TRUE(game.Sees("atrevidos"));

    game.Tap("Food");
    look("empty");
    EXPECT_TRUE(game.Sees("No food yet"));

    game.Tap("Options");
    look("controls");

    game.Tap("Sell");
    look("dialog");
    // The open dialog must block the window behind it; the second tap on Sell answers the dialog,
    // and the window can be closed after that.
    EXPECT_FALSE(game.CanTap("Inventory/Close"));
    game.Tap("Sell");
    game.Tap("Inventory/Close");
    game.Run(0.3);
    // With the window closed, exactly these texts may remain, in this order.
    EXPECT_THAT(game.VisibleTexts(), testing::ElementsAre("Open", "1,250", "480"));
}

TEST(PlatformJourney, WindowAt16By9) {
    TourTheWindow({1280, 720}, "16x9");
}

TEST(PlatformJourney, WindowAt4By3) {
    TourTheWindow({1024, 768}, "4x3");
}

TEST(PlatformJourney, WindowAt21By9) {
    TourTheWindow({1680, 720}, "21x9");
}

}  // namespace
