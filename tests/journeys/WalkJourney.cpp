/*
 * Drives a launched game through its menus, stages, lodge and roguelike, once for each pairing of
 * save, language and screen shape, and looks at the screens it reaches. Each test hands Go a
 * lambda; Go sets the screen and the save, launches, reaches the main menu and then runs the
 * lambda with the Game to tap on and a Walk to record with. Within a lambda the order matters,
 * because a stop starts from the scene, room or window that the one before it left open. Waits are
 * mostly made on a scene name or a shown element, since taps only work once their target is there.
 */
#include "app/navigation/UIFunctions.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "roguelike/events/RoguelikeRandomEvent.h"
#include "stages/run/GameController.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/LodgeWalk.h"
#include "support/RoguelikeTrail.h"
#include "support/Walk.h"

namespace {

using Journeys::AwaitScene;

/// Who walks, in which language, on which screen.
struct Walker {
    // True makes Go write a late game save before the launch; false writes nothing, so the game
    // starts on the install as it was constructed.
    bool lateGame;
    Walk::Language language;
    Walk::Shape shape;
};

// Builds the readable end of a test's name. With language code "en" and shape "16x9", a late
// walker becomes "Lateen16By9". GoogleTest wants these names unique and free of punctuation, so
// language codes and shape names must be distinct and plain.
std::string WalkerName(const testing::TestParamInfo<Walker>& info) {
    std::string shape = info.param.shape.name;
    // Only the first 'x' is replaced. A shape name without one makes find return npos, and replace
    // then throws std::out_of_range.
    shape.replace(shape.find('x'), 1, "By");
    return fmt::format("{}{}{}", info.param.lateGame ? "Late" : "New", info.param.language.code, shape);
}

// The full cross product, with new players first, then languages, then shapes. Three languages and
// four shapes would give 2 * 3 * 4 = 24 walkers, and each test runs once for each of them, so an
// added language or shape multiplies the whole suite.
std::vector<Walker> Walkers() {
    std::vector<Walker> all;
    for (const bool late : {false, true}) {
        for (const Walk::Language& language : Walk::languages) {
            for (const Walk::Shape& shape : Walk::shapes) all.push_back({late, language, shape});
        }
    }
    return all;
}

/// One area of the game a test, walked by each walker in a process of its own.
class WalkJourney : public testing::TestWithParam<Walker> {
protected:
    /// Launches on the walker's save into the main menu and lets `walk` go on from there.
    void Go(const std::function<void(Game&, Walk&)>& walk) {
        const Walker& walker = GetParam();
        // Size and save both come before Launch, so the game already starts with them.
        Screen::SetSize(walker.shape.size);
        if (walker.lateGame) Walk::MakeLateGameSave(install, walker.language.name);
        // ASSERT_TRUE leaves only Go when the launch fails, not the test that called it. The tests
        // therefore put their steps inside the lambda and nothing after Go.
        ASSERT_TRUE(install.Launch([&](Game& game) {
            // Allowed before the first step towards the menu, so that being without a server does
            // not count as an error of the walk.
            game.errors.Allow("Can't connect to server");
            Journeys::ReachMenu(game, true, walker.language.name);
            Walk tour(game, walker.lateGame ? "late" : "new", walker.language.code, walker.shape.name);
            walk(game, tour);
        }));
    }

    // GoogleTest builds a new fixture for each test case, so no walker sees a save that another
    // one left.
    Install install;
};

// Waits out the return to the main menu, whose scene is named "Character Select". The name alone
// is not enough: the loading screen must be gone too. Afterwards it closes what greets the player
// there, which would otherwise lie over the doors the next stop taps.
void ToMenu(Game& game) {
    game.RunUntil(
        "the main menu", [] { return Scenes::ActiveName() == "Character Select" && !UIFunctions::IsLoading(); }, 20);
    game.Run(1);
    Journeys::CloseFirstSights(game);
}

TEST_P(WalkJourney, MainMenuDoors) {
    Go([](Game& game, Walk& walk) {
        walk.Look("menu");
        walk.Window("mailbox", "Top Bar/Mailbox", "Mailbox Window");
        walk.Window("account", "Top Bar/Account", "Account Window");
        walk.Window("coupon", "Top Bar/Coupon", "Coupon Window");
        walk.Window("settings", "Top Bar/Settings", "Settings Window");
        walk.Window("news", "Left Dock/News", "Announcement Window");
        walk.Window("muffin shop", "Left Dock/Muffin Shop", "Muffin Shop Window");
        walk.Window("customize", "Left Dock/Customize", "Customize Window");
        walk.Window("gacha", "Left Dock/Gacha", "Gacha Window");
        walk.Window("talents", "Left Dock/Talents", "Talent Window");
        // The portrait opens from inside the bond window, so it is walked in the callback, while
        // that window is still open. The back key must close the portrait alone here; the bond
        // window itself is left for Window to deal with.
        walk.Window("bond", "Left Dock/Bond", "Bond Window", [&] {
            walk.Stop("bond portrait", [&] {
                game.Tap("Bond Window/Frame/Body/Page/Stage/Full View");
                game.Run(0.5);
                walk.Look("bond portrait");
                walk.ExpectBackCloses("Bond Window/Portrait View");
                game.Run(0.5);
            });
        });
        walk.Window("quests", "Right Dock/Quests", "Quest Window");
        walk.Window("sign-in", "Right Dock/Sign-in", "Sign-in Window");
        walk.Window("cards", "Bottom Bar/Cards", "Cards Window");
        walk.Window("inventory", "Bottom Bar/Inventory", "Inventory Window");
        walk.Window("equipment", "Bottom Bar/Equipment", "Equipment Window");
        (void)game;
    });
}

TEST_P(WalkJourney, StagesAndAStage) {
    Go([](Game& game, Walk& walk) {
        walk.Stop("stage select", [&] {
            game.Tap("Main Menu/Play");
            walk.Look("stage select");
        });
        // Chapter 1 stands last on purpose: the next stop taps a stage on the Chapter 1 map, so
        // the tabs have to end there.
        walk.Tabs("stage select",
                  {"Chapter 2", "Chapter 3", "Extra", "Blueprints", "Survival", "Gold Rush", "Sack Race", "Sprint",
                   "Companions", "Surf", "Trials", "Cave", "Boss Rush", "Chapter 1"});
        walk.Stop("stage detail", [&] {
            game.Tap("Chapter 1 Map/Stages/Stage 1");
            walk.Look("stage detail");
            const Ref<SceneObject> bears = World::Find("Stage Detail/Frame/Body/Page/Side/Bears");
            EXPECT_TRUE(bears && bears->IsActiveInHierarchy()) << "the detail's right half shows the stage's bears";
            // The detail is closed once to check the back key, then opened again, because Start
            // can only be tapped from an open detail.
            walk.ExpectBackCloses("Stage Detail");
            game.Tap("Chapter 1 Map/Stages/Stage 1");
            game.Run(0.5);
            game.Tap("Stage Detail/Start");
            Journeys::AwaitStage(game);
            walk.Look("stage hud");
        });
        walk.Stop("pause", [&] {
            game.Tap("Top Right/Pause");
            walk.Look("pause");
            game.Tap("Pause Window/Frame/Body/Answers/Resume");
            game.Run(0.5);
        });
        walk.Stop("game over", [&] {
            // The end of the stage is called for directly instead of being played out. This needs
            // the running stage that the stops before have started and resumed.
            GameController::instance->GameOver();
            // Waits until Retry can be tapped, not just until the window exists, so the look and
            // the tap come when its answers are usable.
            game.RunUntil("the game over window",
                          [&] { return game.CanTap("Game Over Window/Frame/Body/Answers/Retry"); });
            walk.Look("game over");
            game.Tap("Game Over Window/Frame/Body/Answers/Retry");
            // Retry loads the stage anew. The win stop below calls ClearStage on the
            // GameController, so it must not start before this scene is up.
            AwaitScene(game, "Main");
        });
        walk.Stop("win", [&] {
            GameController::instance->ClearStage();
            game.RunUntil("the results", [&] { return game.CanTap("Win Window/Frame/Body/Answers/Main Menu"); }, 20);
            walk.Look("win");
            game.Tap("Win Window/Frame/Body/Answers/Main Menu");
            ToMenu(game);
            walk.Look("menu after a win");
        });
    });
}

TEST_P(WalkJourney, ShopAndLodge) {
    Go([](Game& game, Walk& walk) {
        walk.Stop("shop", [&] {
            game.Tap("Bottom Bar/Shop");
            AwaitScene(game, "Shop");
            walk.Look("shop");
        });
        walk.EachOf("shop", "Shop Window/Frame/Body/Columns/Side/Tabs");
        walk.Stop("shop closed", [&] {
            // Leaving the shop goes back to the main menu, and the lodge's door is only there, so
            // the walk waits for the menu before the next stop.
            game.Tap("Shop Window/Frame/Close");
            ToMenu(game);
        });
        walk.Stop("lodge", [&] {
            game.Tap("Right Dock/Lodge");
            // The lodge may open with a conversation in the Dialogue scene or go straight to its
            // own scene. Waiting for either keeps the walk independent of the save; both ways meet
            // again at the AwaitScene below.
            game.RunUntil("the lodge or its opening", [] {
                return (Scenes::ActiveName() == "Lodge" || Scenes::ActiveName() == "Dialogue") &&
                       !UIFunctions::IsLoading();
            });
            if (Scenes::ActiveName() == "Dialogue") {
                walk.Look("lodge opening");
                Journeys::SkipConversation(game);
            }
            AwaitScene(game, "Lodge");
            walk.Look("lodge living room");
        });
    });
}

TEST_P(WalkJourney, Roguelike) {
    Go([](Game& game, Walk& walk) {
        walk.Stop("roguelike", [&] {
            // A locked roguelike shows a lock on its door. Tapping it is all this walker can do,
            // so the stop ends there and the scene stays the main menu.
            if (game.CanTap("Right Dock/Roguelike/Roguelike Lock")) {
                game.Tap("Right Dock/Roguelike/Roguelike Lock");
                return walk.Look("roguelike locked");
            }
            game.Tap("Right Dock/Roguelike");
            game.Run(1);
            if (Scenes::ActiveName() == "Dialogue") {
                walk.Look("roguelike intro");
                Journeys::SkipConversation(game);
            }
            AwaitScene(game, "Roguelike");
            walk.Look("roguelike landing");
            game.Tap("Landing Panel/Enter");
            walk.Look("roguelike camp");
        });
        // Without the roguelike scene, as after the lock, the doors below do not exist, so the
        // test ends here instead of failing on them.
        if (Scenes::ActiveName() != "Roguelike") return;
        walk.Window("roguelike guild", "Main Panel/Doors/Guild", "Guild Window");
        walk.Stop("roguelike set out", [&] {
            game.Tap("Main Panel/Doors/Set Out");
            walk.Look("roguelike hero choice");
            game.Tap("Character Choice/Frame/Body/Offers/Character Offer(Clone)");
            walk.Look("roguelike loadout");
            game.Tap("Loadout Window/Frame/Body/Page/Words/Go");
            walk.Look("roguelike map");
        });
    });
}

TEST_P(WalkJourney, PagesOfTheWindows) {
    Go([](Game& game, Walk& walk) {
        walk.Window("inventory", "Bottom Bar/Inventory", "Inventory Window",
                    [&] { walk.EachOf("inventory tab", "Inventory Window/Frame/Body/Columns/Tabs"); });
        walk.Window("gacha", "Left Dock/Gacha", "Gacha Window",
                    [&] { walk.EachOf("gacha banner", "Gacha Frame/Frame/Body/Columns/Tabs"); });
        walk.Window("quests", "Right Dock/Quests", "Quest Window",
                    [&] { walk.EachOf("quests tab", "Quest Window/Frame/Body/Layout/Tabs"); });
        walk.Window("equipment", "Bottom Bar/Equipment", "Equipment Window", [&] {
            walk.Stop("equipment workshop", [&] {
                // The upgrade action is not there for each walker. This return leaves only the
                // inner stop, so the equipment window is still handled as usual.
                if (!game.CanTap("Equipment Window/Actions/Upgrade")) return;
                game.Tap("Equipment Window/Actions/Upgrade");
                walk.Look("equipment workshop");
                // Goes back from the workshop while the equipment window's callback is still
                // running, and the short run lets the change finish before Window carries on.
                game.PressBack();
                game.Run(0.5);
            });
        });
        walk.Window("account", "Top Bar/Account", "Account Window", [&] {
            walk.Stop("account username form", [&] {
                game.Tap("Account Window/Frame/Body/Page/Links/Username/Link");
                walk.Look("account username form");
                game.PressBack();
                game.Run(0.5);
            });
        });
    });
}

TEST_P(WalkJourney, OffersAndPasses) {
    Go([](Game& game, Walk& walk) {
        // These doors depend on what the save is being offered, so they are walked only if shown.
        // The daily muffins below are tapped without asking and so must be there for each walker.
        walk.WindowIfShown("offers", "Right Dock/Offers Door", "Offers Window");
        walk.WindowIfShown("starter pack", "Starter Pack Door", "Starter Pack Window");
        walk.WindowIfShown("pass", "Left Dock/Pass", "Pass Window");
        walk.WindowIfShown("gift boxes", "Left Dock/Gift Boxes", "Giftbox Window");
        walk.WindowIfShown("valentine", "Left Dock/Valentine", "Valentine Window");
        walk.Stop("daily muffins", [&] {
            game.Tap("Left Dock/Daily Muffin");
            walk.Look("daily muffins");
            game.PressBack();
            game.Run(0.5);
        });
    });
}

/// Walks the hero to `x` in her room and uses what stands there.
void OpenAt(Game& game, float x) {
    // The position belongs to whichever room she is in: 4.6 in the living room is the deliveries,
    // while 4.5 in the kitchen is the cooking. The caller must have brought her to the right room
    // first.
    LodgeWalk::WalkTo(game, x);
    game.Tap("Interact");
}

TEST_P(WalkJourney, LodgeRooms) {
    Go([](Game& game, Walk& walk) {
        game.Tap("Right Dock/Lodge");
        game.RunUntil("the lodge or its opening", [] {
            return (Scenes::ActiveName() == "Lodge" || Scenes::ActiveName() == "Dialogue") && !UIFunctions::IsLoading();
        });
        if (Scenes::ActiveName() == "Dialogue") Journeys::SkipConversation(game);
        AwaitScene(game, "Lodge");
        // The lodge's windows have no door path to tap, so Window gets a function that walks her
        // there and interacts.
        walk.Window(
            "lodge diary", [&] { OpenAt(game, -6.2f); }, "Diary Window",
            [&] { walk.Tabs("lodge diary", {"Bestiary Tab", "Chapters Tab"}); });
        walk.Window("lodge deliveries", [&] { OpenAt(game, 4.6f); }, "Delivery Window");
        walk.Stop("lodge kitchen", [&] {
            LodgeWalk::GoThroughDoor(game, 8, "Kitchen Area");
            walk.Look("lodge kitchen");
        });
        walk.Window("lodge cooking", [&] { OpenAt(game, 4.5f); }, "Cooking Window");
        walk.Stop("lodge farm", [&] {
            // The farm is reached through the living room. The same -8 is used twice because it is
            // a different door each time: first the kitchen's way back, then the living room's way
            // to the farm.
            LodgeWalk::GoThroughDoor(game, -8, "Living Room Area");
            LodgeWalk::GoThroughDoor(game, -8, "Farm Area");
            walk.Look("lodge farm");
        });
        walk.Window("lodge seeds", [&] { OpenAt(game, -5.4f); }, "Plant Window", [] {
            const Ref<SceneObject> detail = World::Find("Plant Window/Frame/Body/Page/Detail");
            EXPECT_TRUE(detail && detail->IsActiveInHierarchy()) << "the window opens on a seed, not half empty";
        });
        walk.Stop("lodge pond", [&] {
            LodgeWalk::GoThroughDoor(game, -8, "Pond Area");
            walk.Look("lodge pond");
        });
        // Without a worm the pond says so instead.
        walk.Stop("lodge fishing", [&] {
            LodgeWalk::WalkTo(game, -2);
            // Fishing answers to a held button, unlike the other spots, which OpenAt only taps.
            game.Hold("Interact", 0.8);
            // Looks the element up anew on each call, since windows and pop-ups come and go
            // between frames. Not found and found but hidden both count as not shown.
            const auto shown = [](const char* name) {
                const Ref<SceneObject> found = World::Find(name);
                return found && found->IsActiveInHierarchy();
            };
            game.RunUntil(
                "the fishing window or a word", [&] { return shown("Fishing Window") || shown("Pop Up(Clone)"); }, 5);
            walk.Look("lodge fishing");
            if (shown("Fishing Window")) {
                // The back key closes it at the choice, and again once the line is out.
                walk.ExpectBackCloses("Fishing Window");
                // She has not moved since the window closed, so holding the button again at the
                // same spot reopens it.
                game.Hold("Interact", 0.8);
                game.RunUntil("the fishing window again", [&] { return shown("Fishing Window"); }, 5);
                game.Tap("Fishing Window/Selector/Cast");
                game.RunUntil("a bite", [&] { return shown("Fishing Window/Bite"); }, 15);
                walk.Look("lodge fishing bite");
                walk.ExpectBackCloses("Fishing Window");
                // Half a second of walking must move her by more than 1: from about -2 she has to
                // get past about -1. This catches a window that is gone from view but still holds
                // her in place.
                const float before = LodgeWalk::PlayerX();
                game.HoldKey(Key::right, 0.5);
                EXPECT_GT(LodgeWalk::PlayerX(), before + 1) << "she walks again once the back key has closed it";
            } else {
                game.PressBack();
            }
            // The pop-up counts as gone once its Message is no longer shown, even if the pop-up's
            // own object still is.
            game.RunUntil(
                "the pond again", [&] { return !shown("Fishing Window") && !shown("Pop Up(Clone)/Message"); }, 3);
        });
    });
}

/// The first shown child of the element at `path`.
Ref<SceneObject> FirstShown(const std::string& path) {
    const Ref<SceneObject> holder = World::Find(path);
    // Throws rather than returning null, so the caller can build a Target from the result without
    // checking it. A holder with no shown child throws as well, with a message that tells the two
    // cases apart.
    if (!holder) throw std::runtime_error("no " + path);
    for (const Ref<SceneObject>& child : holder->Children()) {
        if (child->IsActiveInHierarchy()) return child;
    }
    throw std::runtime_error("nothing shown in " + path);
}

TEST_P(WalkJourney, RoguelikeNodes) {
    // Skips before Go, so no game is launched for these walkers.
    if (!GetParam().lateGame)
        GTEST_SKIP() << "a new player's roguelike is locked; the roguelike's walk looks at the lock";
    Go([](Game& game, Walk& walk) {
        // Sets up the run after the menu is reached but before the roguelike's door is tapped, so
        // the scene opens onto a run already prepared.
        RoguelikeTrail::SetUpRun();
        walk.Stop("roguelike run", [&] {
            game.Tap("Right Dock/Roguelike");
            AwaitScene(game, "Roguelike");
            game.Tap("Landing Panel/Enter");
            game.Tap("Main Panel/Doors/Set Out");
            RoguelikeTrail::ClearPopUps(game);
            walk.Look("roguelike run");
        });
        if (Scenes::ActiveName() != "Roguelike") return;
        walk.Stop("roguelike event", [&] {
            // The stops below take one node from each column, 1 to 4 in order, and each must leave
            // the map free again before the next node can be tapped.
            game.Tap("Map Screen/Plane/Columns/Column 1/Slot 1/Node 1");
            game.Run(0.3);
            game.Tap("Event Window/Frame/Body/Page/Words/Next");
            walk.Look("roguelike event");
            // The choices offered can differ, so the walk takes the first one shown instead of
            // naming one.
            game.Tap(Target(FirstShown("Event Window/Frame/Body/Page/Words/Choices")));
            game.RunUntil(
                "the event's ending", [] { return World::FindComponent<RoguelikeRandomEvent>()->IsDone(); }, 20);
            walk.Look("roguelike event ending");
            // An ending that gives a weapon shows it first.
            RoguelikeTrail::ClearPopUps(game);
            game.Tap("Event Window/Frame/Body/Page/Words/Next");
            RoguelikeTrail::ClearPopUps(game);
        });
        walk.Stop("roguelike treasure", [&] {
            game.Tap("Map Screen/Plane/Columns/Column 2/Slot 4/Node 4");
            walk.Look("roguelike treasure");
            RoguelikeTrail::ClearPopUps(game);
        });
        walk.Stop("roguelike camp fire", [&] {
            game.Tap("Map Screen/Plane/Columns/Column 3/Slot 7/Node 7");
            game.Run(0.4);
            walk.Look("roguelike camp fire");
            game.Tap("Camp Window/Frame/Body/Page/Choices/Train");
            game.Run(0.6);
        });
        walk.Stop("roguelike shop", [&] {
            game.Tap("Map Screen/Plane/Columns/Column 4/Slot 10/Node 10");
            game.Run(0.4);
            walk.Look("roguelike shop");
            game.Tap("Shop Window/Frame/Body/Page/Keeper/Leave");
            game.Run(2.5);
        });
    });
}

// Registers each test once for each walker, under names such as
// "Walkers/WalkJourney.LodgeRooms/Lateen16By9", so one walker or one area can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Walkers, WalkJourney, testing::ValuesIn(Walkers()), WalkerName);

}  // namespace
