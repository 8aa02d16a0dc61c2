/*
 * Times panels as they fade in and out, by running the game for set spans and reading alpha, scale
 * and the active flag between them. The fixture's `Make` builds an inactive panel, subscribes to
 * its completion and only then activates it, so `completed` misses no finished leg. The cases
 * cover delays, loops, a paused game and panels that start one after another.
 */
#include "app/ui/Transition.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Game.h"

namespace {

class Transitions : public BareGameTest {
protected:
    /// A panel that fades in from nothing, activated now.
    Ref<Transition> Make(const std::string& attributes, const std::string& name = "Panel") {
        // Created on the first call and then shared, so several panels made by one test sit on the
        // same canvas.
        if (!screen) screen = game.SpawnXml(R"(<Canvas name="Screen" />)");
        const Ref<SceneObject> panel =
            game.SpawnXml(fmt::format(R"(<Panel name="{}" size="100" active="false"><CanvasGroup />
                <Transition fromAlpha="0" {} /></Panel>)",
                                      name, attributes),
                          *screen);
        const Ref<Transition> transition = panel->GetComponent<Transition>();
        transition->onComplete.Subscribe(transition, [this] { ++completed; });
        panel->SetActive(true);
        return transition;
    }

    static float Alpha(const Ref<Transition>& transition) { return transition->GetComponent<CanvasGroup>()->Alpha(); }

    Ref<SceneObject> screen;
    int completed = 0;
};

}  // namespace

TEST_F(Transitions, AShowWaitsItsDelayAndAHideHalfOfItThenCloses) {
    const Ref<Transition> panel = Make(R"(delay="0.4")");
    // At 0.35 seconds the delay of 0.4 is still running, so the fade has not begun. At 0.85 it is
    // complete.
    game.Run(0.35);
    EXPECT_EQ(Alpha(panel), 0);
    game.Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_EQ(completed, 1);

    panel->OutTransition(false);
    // A hide waits half the delay, 0.2 seconds: at 0.15 the panel is still fully visible, and by
    // 0.6 it has faded and switched itself off.
    game.Run(0.15);
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_TRUE(panel->Self().IsActive());
    game.Run(0.45);
    EXPECT_FALSE(panel->Self().IsActive());
    EXPECT_EQ(completed, 2);

    // Hiding what is already closed does nothing at all.
    panel->OutTransition(false);
    game.Run(0.5);
    EXPECT_EQ(completed, 2);
}

TEST_F(Transitions, LoopsAlternateAndEndShownAndAHiddenScaleOfNothingStaysInvertible) {
    // Two loops make three legs, shown, hidden and shown again, and each one counts as a
    // completion. The panel therefore ends visible.
    const Ref<Transition> panel = Make(R"(loop="2" fromScale="0 0 0" delay="0.2")");
    game.Step(2);
    // A scale of exactly zero has no inverse matrix, so a tiny value takes its place.
    EXPECT_FLOAT_EQ(panel->Self().LocalScale().x, 0.00001f);
    game.Run(0.6);
    EXPECT_EQ(completed, 1);
    game.Run(0.35);
    EXPECT_EQ(completed, 2);
    EXPECT_LT(Alpha(panel), 0.01f);
    // The hiding leg of a loop must not switch the panel off as `OutTransition` does, or the last
    // leg could not play.
    EXPECT_TRUE(panel->Self().IsActive());
    game.Run(0.65);
    EXPECT_EQ(completed, 3);
    EXPECT_FLOAT_EQ(Alpha(panel), 1);
    EXPECT_FLOAT_EQ(panel->Self().LocalScale().x, 1);
}

TEST_F(Transitions, APausedGameStillOpensAndClosesWindowsInRealTime) {
    Time::SetScale(0);
    const Ref<Transition> real = Make("", "Real");
    const Ref<Transition> frozen = Make(R"(realTime="false")", "Frozen");
    game.Run(0.6);
    EXPECT_FLOAT_EQ(Alpha(real), 1);
    EXPECT_EQ(Alpha(frozen), 0);
    // Both panels count as complete, although the frozen one never became visible: only its tweens
    // follow the game's time scale.
    EXPECT_EQ(completed, 2);

    // The frozen one's leg still ends in real time, and its hide closes it where its tweens stood.
    frozen->OutTransition(false);
    game.Run(0.6);
    EXPECT_FALSE(frozen->Self().IsActive());
    // The time scale is global, so it is set back once the paused part is over.
    Time::SetScale(1);
}

TEST_F(Transitions, ElementsOpenedInOneFrameStaggerTheirStartsAndAShowLeavesThemUsable) {
    screen = game.SpawnXml(R"(<Canvas name="Screen" />)");
    std::vector<Ref<Transition>> panels;
    for (const char* name : {"A", "B", "C"}) {
        // The stacked delays start the panels at 0.1, 0.2 and 0.3 seconds, each fading for 0.05.
        // At 0.18 only A is done, at 0.28 B has followed while C still waits, and at 0.38 C is
        // done too.
        panels.push_back(Make(R"(delay="0.1" stackDelay="true" duration="0.05")", name));
        // Switched off here so that the last check can show that opening a panel makes it usable
        // again.
        panels.back()->GetComponent<CanvasGroup>()->SetInteractable(false);
    }
    // Set up on their first frame; the stacked delays count from the frame after.
    game.Step();
    // All panels are closed before any is reopened, and no frame runs in between, so the three
    // openings fall into one frame and stack.
    for (const Ref<Transition>& panel : panels) panel->Self().SetActive(false);
    for (const Ref<Transition>& panel : panels) panel->Self().SetActive(true);
    game.Run(0.18);
    EXPECT_FLOAT_EQ(Alpha(panels[0]), 1);
    EXPECT_EQ(Alpha(panels[1]), 0);
    game.Run(0.1);
    EXPECT_FLOAT_EQ(Alpha(panels[1]), 1);
    EXPECT_EQ(Alpha(panels[2]), 0);
    game.Run(0.1);
    EXPECT_FLOAT_EQ(Alpha(panels[2]), 1);
    for (const Ref<Transition>& panel : panels) EXPECT_TRUE(panel->GetComponent<CanvasGroup>()->IsInteractable());
}
