/*
 * Checks the animator on a small two-layer controller written as XML. The fixture stores it as an
 * asset, then spawns a Probe with a model whose Body holds an Arm; the tests set parameters, let
 * game time pass and read local positions. Clip events and state changes arrive as notes at the
 * Probe, and Probe::Take hands them over and empties the list.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"
#include "support/Game.h"
#include "support/Probe.h"

using testing::ElementsAre;

namespace {

// Reports entering and leaving its state to the Probe above the animator, so the order of
// transitions can be read among the clip's own events.
struct NoteState final : StateBehaviour {
    void OnStateEnter(Animator& animator, int) override { Note(animator, "enter"); }
    void OnStateExit(Animator& animator, int) override { Note(animator, "exit"); }
    static void Note(Animator& animator, const std::string& what) {
        animator.Self().GetComponentInParent<Probe>()->Note(what);
    }
};
// Registration is what lets the controller's XML create the behaviour by its element name.
REGISTER_TYPE(NoteState);

// Ten pixels make one unit, and clip values are offsets from the rest pose: the Arm rests at x 5,
// so run moves it to 6 and swing to 8. The Base layer follows the speed; the Arms layer swings
// once per attack and returns to Free, which has no clip and so leaves the Arm to the layer below.
constexpr const char* controller = R"(<Animations pixelsPerUnit="10">
  <Parameters float="speed" bool="die" trigger="attack"/>
  <Clip name="idle" loop="true"/>
  <Clip name="run" loop="true"><Bone name="Body" y="0 0, 0.5 20" ease="linear"/><Bone name="Arm" x="10"/></Clip>
  <Clip name="swing" length="0.5"><Bone name="Arm" x="30"/><Event time="0.25" call="Note" argument="strike"/></Clip>
  <Layer name="Base">
    <State name="Idle" clip="idle"><To state="Run" when="speed above 0.1" fade="0.5"/></State>
    <State name="Run" clip="run"><To state="Idle" when="speed below 0.1" fade="0"/></State>
  </Layer>
  <Layer name="Arms">
    <To state="Free" when="die" fade="0"/>
    <To state="Swing" when="attack, not die" again="true" fade="0"/>
    <State name="Free"/>
    <State name="Swing" clip="swing"><To state="Free" fade="0"/><NoteState/></State>
  </Layer></Animations>)";

class Animating : public BareGameTest {
protected:
    Animating() {
        // The asset must exist before the spawn, because the animator's controller attribute
        // refers to it.
        game.WriteAsset("animations/Test.xml", controller);
        const auto unit =
            game.SpawnXml(R"(<Probe name="Unit" enabled="false"><Animator name="Model" controller="animations/Test">
            <Object name="Body" position="0 1"><Object name="Arm" position="5 0"/></Object></Animator></Probe>)");
        animator = unit->GetComponentInChildren<Animator>();
        // Drops whatever was noted during the setup, so the tests see only their own notes.
        Probe::Take();
    }

    Vec3 Local(std::string_view path) const { return animator->Self().At(path).LocalPosition(); }

    Ref<Animator> animator;
};

}  // namespace

TEST_F(Animating, StatesFadeAndAnUpperLayerOverridesOnlyItsOwnChannels) {
    animator->SetFloat("speed", 1);
    // A parameter that the controller lacks is ignored and raises no error.
    animator->SetTrigger("unknown");
    game.Run(0.25);
    // Halfway through the 0.5 fade into Run, half of its offset of 1 counts: 5 + 0.5.
    EXPECT_NEAR(Local("Body/Arm").x, 5.5f, 1e-3f);
    EXPECT_TRUE(animator->NextState().IsName("Run"));
    game.Run(0.25);
    animator->SetTrigger("attack");
    game.Run(0.25);
    // Swing replaces the Arm's value from Run and is not added to it: 5 + 3, not 5 + 1 + 3. The
    // Body has no channel in that clip and goes on with Run, which is 0.75 into a loop of 0.5, so
    // at 0.25: 1 + 1.
    EXPECT_NEAR(Local("Body/Arm").x, 8, 1e-3f);
    EXPECT_NEAR(Local("Body").y, 2, 1e-3f);
    // Idle has no channels and the swing is over by then, so both objects must be back exactly at
    // rest.
    animator->SetFloat("speed", 0);
    game.Run(1);
    EXPECT_EQ(Local("Body/Arm").x, 5);
    EXPECT_EQ(Local("Body").y, 1);
}

TEST_F(Animating, TriggersWaitAndExitsAreHeardOnInterruption) {
    animator->SetBool("die", true);
    // The attack needs "not die", so the trigger cannot fire and stays set. It is used up in the
    // first step after die is cleared.
    animator->SetTrigger("attack");
    game.Run(1);
    EXPECT_TRUE(animator->GetBool("attack"));
    animator->SetBool("die", false);
    game.Step();
    EXPECT_FALSE(animator->GetBool("attack"));
    // Past the strike at 0.25 but short of the clip's end at 0.5, so the next attack restarts
    // Swing from itself, with an exit and an enter. The death 0.1 later cuts that swing off before
    // its strike.
    game.Run(0.3);
    animator->SetTrigger("attack");
    game.Run(0.1);
    animator->SetBool("die", true);
    game.Run(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("Unit enter", "Unit strike", "Unit exit", "Unit enter", "Unit exit"));
}

TEST_F(Animating, ASnapshotCarriesTheMotionToANewSkeletonAndACopyKnowsItsRestPose) {
    animator->SetFloat("speed", 1);
    game.Run(0.25);
    const Vec3 posed = Local("Body");
    const Ref<Animator> copy = Spawn(animator);
    // The states and the fade are read before Rebind, which resets the animator, as the speed of 0
    // shows.
    const AnimatorStateInfo current = animator->CurrentState(), next = animator->NextState();
    const AnimatorTransitionInfo fade = animator->CurrentTransition();

    animator->Self().At("Body").DestroyNow();
    game.SpawnXml(R"(<Object name="Body" position="0 1"/>)", &animator->Self());
    animator->Rebind();
    EXPECT_EQ(animator->GetFloat("speed"), 0);
    // Replays the saved moment: the current state at its old time, then the fade with its old
    // duration and progress. Advance(0) applies the pose without letting time pass, so it can be
    // compared with the old one.
    animator->Play(current.nameHash, 0, current.normalizedTime);
    animator->CrossFadeInFixedTime(next.nameHash, fade.duration, 0, 0, fade.normalizedTime);
    animator->SetFloat("speed", 1);
    animator->Advance(0);
    EXPECT_NEAR(Local("Body").y, posed.y, 1e-4f);

    game.Step();
    // The copy was taken in mid-motion, with the Body above its rest at 1. Had it taken that pose
    // for its rest pose, it could not return to 1.
    EXPECT_EQ(copy->Self().At("Body").LocalPosition().y, 1);
}

TEST_F(Animating, AMistakeIsReportedWithFileAndLine) {
    for (int number = 0;
         const std::string mistake :
         {"<Clip name='a'><Bone name='B' turn='1'/></Clip>", "<Clip name='a'><Bone name='B' x='1 0, 0 1'/></Clip>",
          "<Clip name='a'><Bone name='B' sprite='art/none'/></Clip>",
          "<Layer name='L'><State name='S' clip='none'/></Layer>",
          "<Layer name='L'><State name='S'/><To state='S' when='none'/></Layer>"}) {
        const std::string path = fmt::format("animations/Bad {}", ++number);
        game.WriteAsset(path + ".xml", "<Animations>\n" + mistake + "</Animations>");
        EXPECT_THAT([&] { Assets::FindAny(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(path + ".xml:2")));
    }
}

TEST_F(Animating, ALayerCountsByItsWeightAndWithoutAnySendsNoEvents) {
    animator->SetLayerWeight(1, 0.5f);
    animator->SetTrigger("attack");
    game.Run(0.1);
    // Half the weight gives half the swing's offset: 5 + 0.5 * 3.
    EXPECT_NEAR(Local("Body/Arm").x, 6.5f, 1e-3f);
    game.Run(0.5);
    EXPECT_THAT(Probe::Take(), testing::Contains(testing::HasSubstr("strike")));

    // At weight 0 the swing neither moves the Arm nor sends its strike. The notes of the first
    // swing were taken above, so a strike found here could only be new.
    animator->SetLayerWeight(1, 0);
    animator->SetTrigger("attack");
    game.Run(0.1);
    EXPECT_EQ(Local("Body/Arm").x, 5);
    game.Run(0.5);
    EXPECT_THAT(Probe::Take(), testing::Not(testing::Contains(testing::HasSubstr("strike"))));
}
