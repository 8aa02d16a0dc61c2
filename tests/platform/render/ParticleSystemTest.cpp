/*
 * Runs particle effects on game time and checks how many particles live, when an effect ends, and
 * where and in what colour a particle is drawn.
 */
#include "platform/render/ParticleSystem.h"
#include "support/Game.h"
#include "support/Pixels.h"

namespace {

class Particles : public BareGameTest {
protected:
    Ref<ParticleSystem> Make(const std::string& attributes, const std::string& children = "") {
        const std::string xml =
            fmt::format(R"(<ParticleSystem name="Effect" sprite="art/tests/plain shapes/white" {}>{}</ParticleSystem>)",
                        attributes, children);
        return game.SpawnXml(xml)->GetComponent<ParticleSystem>();
    }
};

// Five at once and ten over the second make 15. The looping one waits a second and bursts at 1 and
// 2, so it has 10 at 2.5. A lifetime of 9 keeps deaths out of the count.
TEST_F(Particles, EmitsBurstsAndRatesForTheirDuration) {
    const auto once = Make(R"(burst="5" rate="10" duration="1" lifetime="9")");
    const auto looping = Make(R"(burst="5" duration="1" loop="true" delay="1" lifetime="9")");
    game.Run(2.5);
    EXPECT_NEAR(once->ParticleCount(), 15, 1);
    EXPECT_FALSE(once->IsEmitting());
    EXPECT_EQ(looping->ParticleCount(), 10);
}

TEST_F(Particles, RemovesItselfOnlyWhenItsChildrenAreDoneToo) {
    const auto effect = Make(R"(burst="3" lifetime="0.2" destroyWhenDone="true")",
                             R"(<ParticleSystem name="Smoke" burst="1" delay="0.5" lifetime="0.5"/>)");
    // The parent's particles are gone after 0.2, but the child's burst lives from 0.5 to 1, so the
    // effect is there at 0.9 and gone at 1.1.
    game.Run(0.9);
    EXPECT_TRUE(effect);
    game.Run(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(Particles, ManualSimulationReplacesTheFrameLoopForTheChildrenToo) {
    const auto effect = Make("", R"(<ParticleSystem name="Sparks" rate="10" loop="true" lifetime="9"/>)");
    const auto sparks = effect->Self().At("Sparks").GetComponent<ParticleSystem>();
    game.Run(1);
    effect->Rewind();
    game.Run(1);
    EXPECT_EQ(sparks->ParticleCount(), 0);
    effect->Simulate(2.05f);
    EXPECT_EQ(sparks->ParticleCount(), 20);
}

TEST_F(Particles, LeaveTheSharedGeneratorAlone) {
    const uint64_t before = Random::Shared().State();
    Make(R"(burst="20" speed="1 5" radius="1")");
    game.Run(0.2);
    EXPECT_EQ(Random::Shared().State(), before);
}

TEST_F(Particles, FlyTheWayTheObjectFacesAndStayBehindWhenItMoves) {
    game.SpawnXml(R"(<Camera name="Camera" background="#000"/>)");
    const auto effect = Make(R"(rotation="0 180 0" burst="1" direction="0" spread="0" speed="4" lifetime="2"
                                startColor="#ff0" colorOverLife="0 #f00, 0.25 #0ff")");
    game.Run(1);
    effect->Self().SetPosition({0, 3, 0});
    // Turned half about, the particle flies 4 units to the left at 72 pixels each. Halfway through
    // its life yellow times cyan is green.
    EXPECT_THAT(Application::Capture().At(640 - 4 * 72, 360), LooksLike(green));
}

}  // namespace
