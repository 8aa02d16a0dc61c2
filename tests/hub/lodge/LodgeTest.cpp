/*
 * Checks the Lodge itself: picking and holding interactable things, changing areas behind a fade,
 * walking characters, the repair countdown and stopping the hero while a window is open. The
 * fixture only enters the scene; tests spawn the objects they need and act through the one
 * LodgeController instance. Much of it concerns the hero's pause, which has to be lifted again
 * whichever way an action ends.
 */
#include "combat/movement/Movement.h"
#include "hub/lodge/Interactable.h"
#include "hub/lodge/Interaction.h"
#include "hub/lodge/LodgeController.h"
#include "hub/lodge/LodgeDisableTimer.h"
#include "hub/lodge/NpcWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "app/navigation/UIFunctions.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

class Lodge : public testing::Test {
protected:
    Lodge() {
        game.AwaitData();
        UIFunctions::GoToSceneStatic("Lodge");
        Journeys::AwaitScene(game, "Lodge");
    }

    /// An object that counts its uses, at `x` beside the hero, asking `hold` seconds.
    Ref<Interactable> Thing(const std::string& name, float x, float hold = 0) {
        const Ref<SceneObject> object = game.SpawnXml(fmt::format(
            R"(<Object name="{}" position="{} 0 0"><Interactable hold="{}" /></Object>)", name, x, hold));
        const Ref<Interactable> thing = object->GetComponent<Interactable>();
        // Each use appends the name, so `used` records both how often and in what order things
        // were used.
        thing->onInteract.Subscribe(thing, [this, name] { used.push_back(name); });
        return thing;
    }

    static Ref<Interaction> Button() { return World::FindComponent<Interaction>(); }
    static Ref<Movement> Walker() { return LodgeController::instance->PlayerMovement(); }

    Game game{Game::NoScene()};
    // Filled by the things that Thing() makes; a test that expects no use checks that it is empty.
    std::vector<std::string> used;
};

}  // namespace

TEST_F(Lodge, ThePressUsesTheNearestThingAndOfTwoAsNearTheFirstToArrive) {
    const float here = Button()->Self().Position().x;
    const Ref<Interactable> far = Thing("Far", here + 3);
    // The names follow the order of arrival in range, not of creation: this one is made before
    // "First" but arrives after it.
    const Ref<Interactable> second = Thing("Second", here - 1);
    const Ref<Interactable> first = Thing("First", here + 1);
    // The farthest arrives first, so arrival alone cannot decide; "First" and "Second" both lie
    // one unit away, and only between them does it count.
    Interaction::AddInRange(*far);
    Interaction::AddInRange(*first);
    Interaction::AddInRange(*second);
    Button()->Interact();
    // With the nearest gone, "Second" at one unit is preferred to "Far" at three.
    Interaction::RemoveInRange(*first);
    Button()->Interact();
    EXPECT_EQ(used, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(Lodge, AHoldLetGoOrOutOfReachGivesControlBackOnceAndStartsAgainFromNothing) {
    const Ref<Interactable> chest = Thing("Chest", 0, 1);
    Interaction::AddInRange(*chest);
    // The first round lets go of the button, the second leaves the chest's reach while still
    // holding.
    for (const bool walkAway : {false, true}) {
        Button()->Interact();
        // Twelve ticks add up to 0.6 seconds, 0.05 each, which stays short of the one second the
        // chest asks.
        for (int tick = 0; tick < 12; ++tick) Button()->Hold();
        EXPECT_TRUE(Walker()->Paused());
        EXPECT_NEAR(Button()->HoldDuration(), 0.6, 1e-4);
        if (walkAway) {
            Interaction::RemoveInRange(*chest);
        } else {
            Button()->Release();
        }
        EXPECT_FALSE(Walker()->Paused()) << "walked away: " << walkAway;
        EXPECT_EQ(Button()->HoldDuration(), 0);
        // In both rounds the hold has already ended, so this release must find nothing left to
        // undo.
        Button()->Release();
        EXPECT_FALSE(Walker()->Paused()) << "a second release gives nothing more";
    }
    EXPECT_TRUE(used.empty());

    // The second round took the chest out of range.
    Interaction::AddInRange(*chest);
    // Holds the real button past the full second; the broken-off holds before must not have
    // counted.
    game.Hold("Interact", 1.2);
    EXPECT_EQ(used, std::vector<std::string>{"Chest"});
    EXPECT_FALSE(Walker()->Paused());
}

TEST_F(Lodge, AFailedSwapIsLoggedAndTheScreenIsUncoveredAnyway) {
    // Has to be announced before the fade starts, since the exception is thrown while the game
    // runs.
    game.errors.Expect("the area fell apart");
    // The action runs while the screen is covered, so its exception must not stop the uncovering
    // that follows.
    LodgeController::instance->FadeInOut(1, [] { throw std::runtime_error("the area fell apart"); });
    game.Run(0.5);
    EXPECT_TRUE(LodgeController::instance->fade->Self().IsActive()) << "covered";
    game.Run(1);
    EXPECT_FALSE(LodgeController::instance->fade->Self().IsActive()) << "uncovered";
    EXPECT_FALSE(Walker()->Paused());
}

TEST_F(Lodge, AnUnknownAreaChangesNothingAndAFirstVisitStartsAtTheSpawnPoint) {
    const Ref<SceneObject> area = LodgeController::instance->CurrentArea();
    EXPECT_EQ(LodgeController::instance->player->Position().x, area->At("Spawn Point").Position().x);
    LodgeController::instance->ChangeArea("Attic");
    EXPECT_FALSE(LodgeController::instance->fade->Self().IsActive());
    // Long enough for a swap to have happened if one had been started.
    game.Run(1.2);
    EXPECT_EQ(LodgeController::instance->CurrentArea(), area);
}

TEST_F(Lodge, AWalkerSentToAPointStaysThereAndReachesNoWayPoint) {
    const Ref<NpcWalk> walker = World::FindComponent<NpcWalk>();
    int reached = 0;
    // The handler counts by reference into this test's local, and every way point gets it, so
    // arriving at any one would show.
    for (NpcWalk::WalkPoint& point : walker->wayPoints) point.onReach.Subscribe(walker, [&] { ++reached; });
    const Vec3 spot = walker->Self().Position() + Vec3(1.5f, 0, 0);
    walker->GoToPoint(spot);
    // Leaves time to arrive and then set off again for a way point, if the walk were resumed.
    game.Run(6);
    // Compared exactly: the walker has to end on the point itself, not merely near it.
    EXPECT_EQ(walker->Self().Position(), spot);
    EXPECT_EQ(reached, 0);
}

TEST_F(Lodge, TheRepairCountdownShowsWhatIsLeftAndHidesWhenDone) {
    // 280 seconds of a repair of 300 have passed, leaving 20. The time is static and has to be set
    // before the timer is spawned, which reads it on coming up.
    LodgeDisableTimer::lodgeDestroyedTime = DateTime::Now().AddSeconds(-280);
    const Ref<SceneObject> kitchen = game.SpawnXml(R"(
        <Object name="Kitchen">
          <Object name="Stove" />
          <Object name="Repair"><LodgeDisableTimer timerText="#Time" blocked="#Stove" /><Label name="Time" /></Object>
        </Object>)");
    SceneObject& repair = kitchen->At("Repair");
    EXPECT_EQ(repair.GetComponent<LodgeDisableTimer>()->timerText->Text(), "00:20");
    EXPECT_FALSE(kitchen->At("Stove").IsActive());
    // One second is left here; the next run goes past it.
    game.Run(19);
    EXPECT_TRUE(repair.IsActive());
    game.Run(2);
    EXPECT_FALSE(repair.IsActive());
    EXPECT_TRUE(kitchen->At("Stove").IsActive());
}

TEST_F(Lodge, TheHeroStandsStillWhileAWindowOfTheLodgeOrOfItsAreaIsOpen) {
    // One window belongs to the controller and the other to the current area, since both places
    // have to be watched.
    for (const Ref<SceneObject>& window :
         {LodgeController::instance->wipNoticeWindow,
          LodgeController::instance->CurrentArea()->Find("Living Room Windows/Diary Window")}) {
        window->SetActive(true);
        // The pause follows the window's state a moment later, so frames must pass after opening
        // as well as after closing.
        game.Run(0.2);
        EXPECT_TRUE(Walker()->Paused()) << window->Name();
        window->SetActive(false);
        game.Run(0.2);
        EXPECT_FALSE(Walker()->Paused()) << window->Name();
    }
}
