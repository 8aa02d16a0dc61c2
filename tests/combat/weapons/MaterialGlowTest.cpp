/*
 * Counts the peaks of a glow while its duration changes and after it is disabled.
 */
#include "combat/weapons/MaterialGlow.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Game.h"

using Glow = BareGameTest;

TEST_F(Glow, PulsesFromNothingAndTellsOfEachPeakOnceItsSpeedFollowingItsDuration) {
    const Ref<SceneObject> object = game.SpawnXml(
        R"(<Object><MaterialGlow duration="0.5" maxVal="0.5" /><SpriteRenderer name="Look" sprite="art/weapons/dynamite" /></Object>)");
    MaterialGlow& glow = *object->GetComponent<MaterialGlow>();
    int peaks = 0;
    glow.onGlow.Subscribe(object, [&] { ++peaks; });
    glow.SetGlowColor(Color(0, 1, 0, 1));
    // The duration is half a cycle, up or down: 0.5 s gives a cycle of 1 s and three peaks in 3.05
    // s.
    game.Run(3.05);
    EXPECT_EQ(peaks, 3) << "a peak every second, none at the troughs";
    const Ref<SpriteRenderer> look = object->At("Look").GetComponent<SpriteRenderer>();
    EXPECT_GT(look->Emission().g, 0);

    glow.duration = 0.25f;
    // Lets the pulse settle into its new pace before the count starts.
    game.Run(1.05);
    const int before = peaks;
    game.Run(2);
    EXPECT_EQ(peaks - before, 4) << "half the duration, twice the peaks";

    glow.Disable();
    EXPECT_EQ(look->Emission(), Color(0, 0, 0, 0));
    game.Run(1);
    EXPECT_EQ(peaks - before, 4) << "a glow put out pulses no more";
}
