/*
 * Steps a bare game frame by frame and checks the order in which its objects report their life.
 * Probe hooks add lines to one shared log, which Probe::Take hands over and empties, so an
 * expectation covers only what happened since the previous Take. Reactions, keyed by probe name
 * and hook, run test code in the middle of a hook. Further tests cover pause events, broken
 * scenes, poses under moving parents and events changed while they are raised.
 */
#include "support/Game.h"
#include "support/Probe.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using LifeCycle = BareGameTest;

TEST_F(LifeCycle, HooksRunInOrderAndInactiveObjectsWait) {
    const auto a = game.SpawnXml(R"(<Probe name="A"><Probe name="B"/><Probe name="Hidden" active="false"/></Probe>)");
    EXPECT_THAT(Probe::Take(), ElementsAre("A(Clone) create", "A(Clone) enable", "B create", "B enable"));
    game.Step();
    // Creation ran inside the spawn, but start waits for the next frame, and one pass ends for
    // both objects before the next begins.
    EXPECT_THAT(Probe::Take(), ElementsAre("A start", "B start", "A update", "B update", "A late", "B late"));

    a->At("B").GetComponent<Probe>()->SetEnabled(false);
    // Destroy takes effect at the end of the frame: the handle stays valid and A still gets its
    // update and late. B, already disabled, gets neither, nor a second disable.
    a->Destroy();
    EXPECT_TRUE(a);
    game.Step();
    EXPECT_FALSE(a);
    EXPECT_THAT(Probe::Take(), ElementsAre("B disable", "A update", "A late", "A disable", "A destroy", "B destroy"));
    EXPECT_THROW(a->Name(), MissingObject);
}

TEST_F(LifeCycle, WhatIsSpawnedDuringAFrameStartsBeforeItIsDrawn) {
    Probe::reactions["A late"] = [](Probe&) { Probe::Make("B"); };
    Probe::Make("A");
    game.Step();
    EXPECT_EQ(Probe::Take().back(), "B start");
}

TEST_F(LifeCycle, AnEnableHookMayHideOrDestroyItsObject) {
    Probe::reactions["Shy enable"] = [](Probe& probe) { probe.Self().SetActive(false); };
    Probe::reactions["Brief enable"] = [](Probe& probe) { probe.Self().DestroyNow(); };
    // The root starts inactive so that no hook runs before SetActive. Neither Inner is ever
    // created, since its parent hides or dies first.
    const auto root = game.SpawnXml(R"(<Object active="false">
        <Probe name="Shy"><Probe name="Inner"/></Probe><Probe name="Brief"><Probe name="Inner"/></Probe></Object>)");
    root->SetActive(true);
    game.Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("Shy create", "Shy enable", "Shy disable", "Brief create", "Brief enable",
                                           "Brief disable", "Brief destroy"));
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(LifeCycle, DestroyingAndThrowingDuringTheUpdatePassSpareTheOthers) {
    const auto a = Probe::Make("A"), b = Probe::Make("B"), c = Probe::Make("C"), d = Probe::Make("D");
    Probe::reactions["A update"] = [&](Probe& probe) {
        // B goes before its turn in the running pass and must be skipped. RemoveNow then takes
        // only the probe, so the object A can still be found afterwards.
        b->Self().DestroyNow();
        probe.RemoveNow();
    };
    // Using the dead B throws inside C's update, which is reported yet costs neither C its late
    // hook nor D its update.
    Probe::reactions["C update"] = [&](Probe&) { b->Note("gone"); };
    game.errors.Expect("A destroyed Probe was used");
    game.Step();
    EXPECT_THAT(Probe::Take(), testing::AllOf(testing::IsSupersetOf({"A destroy", "B destroy", "D update", "C late"}),
                                              Not(testing::Contains("B update")), Not(testing::Contains("A late"))));
    EXPECT_TRUE(World::Find("A"));
    EXPECT_FALSE(a);
}

TEST_F(LifeCycle, TheOldSceneIsGoneBeforeTheNewOneIsCreated) {
    game.WriteAsset("scenes/Field.xml", R"(<Scene><Probe name="First"/><Probe name="Last" tag="Player"/></Scene>)");
    // Last is already found by its tag here, so the whole scene is built before the first create
    // hook runs.
    Probe::reactions["First create"] = [](Probe&) { EXPECT_TRUE(World::FindWithTag("Player")); };
    const auto keeper = Probe::Make("Keeper");
    keeper->Self().MakePersistent();
    Scenes::Load("Field");
    Scenes::onUnloaded.Subscribe(keeper, [&](const std::string& name) { keeper->Note("unloaded " + name); });
    Scenes::onLoaded.Subscribe(keeper, [&] { keeper->Note("loaded"); });

    const auto load = Scenes::LoadAsync("Field");
    load->allowActivation = false;
    game.Run(1);
    EXPECT_FALSE(load->IsDone());
    EXPECT_NEAR(Time::SinceSceneLoad(), 1, 0.05f) << "The held scene is not open yet";
    load->allowActivation = true;
    Probe::Take();
    game.Step();
    auto notes = Probe::Take();
    notes.resize(11);
    EXPECT_THAT(notes, ElementsAre("First disable", "Last disable", "First destroy", "Last destroy",
                                   "Keeper unloaded Field", "First create", "First enable", "Last create",
                                   "Last enable", "Keeper loaded", "First start"));
    EXPECT_TRUE(load->IsDone());
    EXPECT_LT(Time::SinceSceneLoad(), 0.05f);
}

TEST_F(LifeCycle, LosingAndRegainingThePlayersAttentionIsAnnouncedOnceEach) {
    std::vector<bool> heard;
    const Subscription listening = Application::onPause.SubscribeForever([&](bool paused) { heard.push_back(paused); });
    Application::SetPaused(true);
    Application::SetPaused(true);
    EXPECT_TRUE(Application::IsPaused());
    Application::SetPaused(false);
    // The callback writes to a local vector, so it must leave the static event before the test
    // returns.
    Application::onPause.Unsubscribe(listening);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(LifeCycle, ABrokenSceneLeavesTheOpenOneAndEndsItsLoad) {
    game.WriteAsset("scenes/Broken.xml", "<Scene>\n<Probe name='A' colour='red'/></Scene>");
    const auto survivor = Probe::Make("Survivor");
    game.errors.Expect("scenes/Broken.xml:2");
    const auto load = Scenes::LoadAsync("Broken");
    game.Step(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(survivor);
    EXPECT_THAT(World::TemplateRoot().Children(), IsEmpty());
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseUnderUnevenScale) {
    const auto parent = game.SpawnXml(R"(<Object position="1 2 3" rotation="0 180 0" scale="2 4 1"/>)");
    const auto child = game.SpawnXml(R"(<Object position="5 6 7" scale="3"/>)");
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(5, 6, 7)), 1e-4f);
    EXPECT_LT(glm::distance(child->WorldScale(), Vec3(3)), 1e-4f);
    // The offset (4, 4, 4) turned back by 180 degrees is (-4, 4, -4), and divided by the parent's
    // scale (2, 4, 1) it gives (-2, 1, -4).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(-2, 1, -4)), 1e-4f);
    parent->SetLocalPosition({2, 2, 3});
    EXPECT_NEAR(child->Position().x, 6, 1e-4f);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifeCycle, DescendantsFollowEveryMoveOfTheirAncestorsWhicheverIsAskedFirst) {
    const auto root = game.SpawnXml(R"(<Object position="1 0 0">
        <Object name="Mid" position="0 1 0"><Object name="Leaf" position="0 0 1"/></Object></Object>)");
    SceneObject& mid = root->At("Mid");
    SceneObject& leaf = mid.At("Leaf");
    EXPECT_EQ(leaf.Position(), Vec3(1, 1, 1));
    root->SetLocalPosition({2, 0, 0});
    EXPECT_EQ(mid.Position(), Vec3(2, 1, 0)) << "the parent is asked first";
    root->SetLocalPosition({3, 0, 0});
    // Root and Mid have both moved by the time Leaf is asked, so its pose must take in both: (3,
    // 0, 0) + (0, 2, 0) + (0, 0, 1).
    mid.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(leaf.Position(), Vec3(3, 2, 1));
    root->SetLocalAngles({0, 90, 0});
    // A quarter turn about y carries the offset (0, 2, 1) to (1, 2, 0), which is added to the
    // root's (3, 0, 0).
    EXPECT_LT(glm::distance(leaf.Position(), Vec3(4, 2, 0)), 1e-5f);

    const auto other = game.SpawnXml(R"(<Object position="0 5 0"/>)");
    leaf.SetParent(other, Keep::localPose);
    EXPECT_EQ(leaf.Position(), Vec3(0, 5, 1));
    other->SetLocalPosition({0, 6, 0});
    EXPECT_EQ(leaf.ToWorld(Vec3(1, 0, 0)), Vec3(1, 6, 1));
}

TEST_F(LifeCycle, AnEventSurvivesChangesWhileItIsRaised) {
    const auto a = Probe::Make("A"), b = Probe::Make("B"), c = Probe::Make("C"), d = Probe::Make("D");
    auto event = std::make_unique<Event<std::string>>();
    // This listener kills B, drops and re-adds C, deletes the event being raised and then throws.
    // Only D must still hear this round; a listener added during a raise is not called by it.
    event->Subscribe(a, [&] {
        b->Self().DestroyNow();
        event->Unsubscribe(c.Get());
        event->Subscribe(c.Get(), &Probe::Note);
        event.reset();
        throw std::runtime_error("the first listener fails");
    });
    for (const auto& probe : {b, c, d}) event->Subscribe(probe.Get(), &Probe::Note);
    const Event<std::string> saved = *event;
    Probe::Take();
    game.errors.Expect("the first listener fails");
    event->Raise("heard");
    EXPECT_THAT(Probe::Take(), ElementsAre("B disable", "B destroy", "D heard"));

    // Removing A's probe silences its listener in the copy, which would otherwise use the event
    // already reset. The copy keeps C's first subscription, as the Unsubscribe reached only the
    // original.
    a->RemoveNow();
    Probe::Take();
    saved.Raise("later");
    EXPECT_THAT(Probe::Take(), ElementsAre("C later", "D later"));
}
