/*
 * Counts how often a timer component calls its event under different attributes. `Make` subscribes
 * while the object is still inactive and then activates it, so that even a call made on activation
 * would be counted in `runs`.
 */
#include "app/widgets/DelayedFunction.h"
#include "support/Game.h"

namespace {

class Delayed : public BareGameTest {
protected:
    Ref<DelayedFunction> Make(const std::string& attributes) {
        const auto object = game.SpawnXml(R"(<DelayedFunction name="Timer" active="false" )" + attributes + "/>");
        const auto timer = object->GetComponent<DelayedFunction>();
        timer->functionToCall.SubscribeForever([this] { ++runs; });
        object->SetActive(true);
        return timer;
    }

    int runs = 0;
};

}  // namespace

TEST_F(Delayed, RunsAsOftenAsAskedAfterEachDelay) {
    Make(R"(delay="0.5" loopCount="3")");
    // The calls fall at 0.5, 1.0 and 1.5 seconds. The long run afterwards shows that the count
    // stays at 3.
    game.Run(0.45);
    EXPECT_EQ(runs, 0);
    game.Run(0.15);
    EXPECT_EQ(runs, 1);
    game.Run(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(Delayed, OnlyOnceDoesNotRunAgainWhenTheObjectReturns) {
    const auto timer = Make(R"(onlyOnce="true")");
    // Activating alone calls nothing yet: even without a delay the call comes in a later frame.
    EXPECT_EQ(runs, 0);
    game.Step(2);
    timer->Self().SetActive(false);
    timer->Self().SetActive(true);
    game.Step(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(Delayed, PlayOnDisableOutlastsTheObject) {
    const auto timer = Make(R"(playOnCreate="false" playOnDisable="true")");
    timer->Self().SetActive(false);
    game.Step(2);
    EXPECT_EQ(runs, 1);

    timer->Self().SetActive(true);
    // Destroying an active object disables it too, so the event still runs once more after its
    // owner is gone.
    timer->Self().DestroyNow();
    game.Step(2);
    EXPECT_EQ(runs, 2);
}
