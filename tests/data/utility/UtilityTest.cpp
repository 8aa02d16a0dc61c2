/*
 * Checks shared helpers for random draws, dates, delayed and guarded calls, copies of templates
 * and objects that outlast a scene. GlobalRandom keeps its pity counts and its current stream
 * between calls, so the order of calls matters in the tests that use it.
 */
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "support/Game.h"
#include "support/Probe.h"

using namespace ExtendedBehaviour;
using Utility = BareGameTest;

TEST_F(Utility, WeightedPicksAndPityRolls) {
    // The roll is a share of the total weight 4: 0.5 lands at 2, past the first weight, and 0.2 at
    // 0.8, within it. Where all weights are zero, the last index is picked.
    EXPECT_EQ(RandomChance(std::array{1.0f, 3.0f}, 0.5), 1);
    EXPECT_EQ(RandomChance(std::array{1.0f, 3.0f}, 0.2), 0);
    EXPECT_EQ(RandomChance(std::array{0.0f, 0.0f}, 0.3), 1);
    std::array<int, 3> drawn{};
    for (int i = 0; i < 4000; ++i) ++drawn.at(RandomChance(std::array{1.0f, 0.0f, 3.0f}));
    // A quarter of 4000 draws is 1000, and 120 is a little over four standard deviations, so a
    // chance failure is rare.
    EXPECT_NEAR(drawn[0], 1000, 120);
    EXPECT_EQ(drawn[1], 0);

    std::vector<bool> sure;
    for (int roll = 0; roll < 8; ++roll) {
        // With 0.5 and 1.5 the third roll hits. Rolls 3 and 4 miss, and the reset before roll 5
        // clears them, so the next hit comes at roll 7 instead of 5.
        if (roll == 5) GlobalRandom::ResetGuaranteeRandom({"Coin", "Ammo"});
        sure.push_back(GlobalRandom::GuaranteeRandom("Ammo", 0.5f, 1.5f) == 1);
    }
    EXPECT_EQ(sure, (std::vector{false, false, true, false, false, false, false, true}));
    EXPECT_EQ(GlobalRandom::GuaranteeRandom("Medkit", 2, 1.5f), 1);
    EXPECT_EQ(GlobalRandom::RandomString(0), "");
    EXPECT_EQ(GlobalRandom::RandomString(12).size(), 12u);
}

// A stage's stream draws the same from its seed however much the menus drew before, and the shared stream goes on
// after the stage where it stopped.
TEST_F(Utility, AStageDrawsFromItsOwnStream) {
    const auto stage = [](int drawnBefore) {
        for (int draw = 0; draw < drawnBefore; ++draw) GlobalRandom::Generator().Next();
        const int stream = GlobalRandom::BeginStage(42);
        std::vector<int> drawn;
        for (int draw = 0; draw < 4; ++draw) drawn.push_back(GlobalRandom::Generator().Next());
        GlobalRandom::EndStage(stream);
        return drawn;
    };
    EXPECT_EQ(stage(0), stage(5));

    // A copy, so drawing from it leaves the shared stream alone and foretells the number due after
    // the stage.
    Random shared = GlobalRandom::Generator();
    stage(0);
    EXPECT_EQ(GlobalRandom::Generator().Next(), shared.Next());

    // A stage begun again before the old one has ended keeps its stream at the old one's end.
    const int old = GlobalRandom::BeginStage(1);
    const int newer = GlobalRandom::BeginStage(2);
    GlobalRandom::EndStage(old);
    // The first number of seed 2: the value passed to EndStage tells the two stages apart.
    EXPECT_EQ(GlobalRandom::Generator().Next(), Random(2).Next());
    GlobalRandom::EndStage(newer);
}

TEST_F(Utility, WeeksBeginOnMondayAndSpansShowTheirDays) {
    // 11 January 2027 is a Monday and 17 a Sunday. A Monday gives the following Monday, not
    // itself, and the hour is dropped.
    for (const int day : {11, 13, 17}) EXPECT_EQ(FirstDayOfNextWeek(DateTime(2027, 1, day, 9)), DateTime(2027, 1, 18));
    EXPECT_EQ(ParseToText(TimeSpan::FromSeconds(3723)), "01:02:03");
    // 53.5 hours are 2 days and 5.5 hours; this form shows no seconds.
    EXPECT_EQ(ParseToText(TimeSpan::FromHours(53.5), true), "2D 05:30");
}

TEST_F(Utility, AWaitOfNothingRunsAtOnceAndAGuardLogs) {
    const auto host = Probe::Make("Host");
    int calls = 0;
    WaitSeconds(*host, 0, [&] { ++calls; });
    WaitSeconds(*host, 1, [&] { ++calls; });
    // Just the wait of zero has run, within its own call; the other needs the game to run for a
    // second.
    EXPECT_EQ(calls, 1);
    game.Run(1);
    EXPECT_EQ(calls, 2);

    game.errors.Expect("the diary\ntorn");
    CallbackWithTryCatch([] { throw std::runtime_error("torn"); }, "the diary");
    game.errors.Expect("templates/Nothing error loading");
    LoadOrGetAsset({"templates/Nothing"});
    game.Step();
}

TEST_F(Utility, PartsOfACopyAreFoundByPathAndChildrenCleared) {
    const auto list = game.SpawnXml(R"(<Object><Object name="Entry" active="false"><Probe name="Icon"/></Object>
        <Object name="A"/><Object name="B"/><Object name="C"/></Object>)");
    const auto copy = Spawn(list->Find("Entry"));
    // The way from "Entry" down to its "Icon" is followed in the copy, so the result must be the
    // copy's own Probe.
    EXPECT_EQ(&GetComponentOfTemplate<Probe>(*copy, list->At("Entry/Icon"), list->At("Entry"))->Self(),
              &copy->At("Icon"));
    ClearAllChild(*list, 0, false, true);
    EXPECT_EQ(list->ChildCount(), 1);
}

TEST_F(Utility, ContainersAndSavedStatesOutlastTheirScene) {
    game.WriteAsset("scenes/Yard.xml", R"(<Scene><SaveObjectState name="Keeper" savedObjs="#Gate"/><Object name="Gate"/>
        <SceneObjectContainer name="A" containerName="Bin"/><SceneObjectContainer name="B" containerName="Bin"/></Scene>)");
    Scenes::Load("Yard");
    World::Find("Gate")->SetActive(false);
    game.Run(1.1);
    Scenes::Load("Yard");
    game.Step();
    // The scene file has the gate active, so a gate that is not found shows that the saved state
    // was applied.
    EXPECT_FALSE(World::Find("Gate"));
    // Two containers share the name, and loading the scene twice does not make them four.
    EXPECT_EQ(World::Find("Bin")->ChildCount(), 2);
}

TEST_F(Utility, APushedBodyCrossesATriggerAndExpires) {
    game.SpawnXml(R"xml(<BoxCollider name="Line" position="3 0 0" isTrigger="true"><Probe enabled="false"/>
        <CallbackCollider enteredEvent="Probe.Note(in)" exitedEvent="Probe.Note(out)"/></BoxCollider>)xml");
    const auto ball = game.SpawnXml(R"(<AddForce dir="5 0 0" forceMode="impulse" useGravity="false">
        <SphereCollider/><SelfDestruct selfdestruct_in="2"/></AddForce>)");
    // Drops whatever was noted during the spawn, so the next Take holds the crossing alone.
    Probe::Take();
    // Just past the ball's 2 seconds, by which time it must have crossed the line and be gone.
    game.Run(2.1);
    EXPECT_THAT(Probe::Take(), testing::ElementsAre("Line in", "Line out"));
    EXPECT_FALSE(ball);
}
