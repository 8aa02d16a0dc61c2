/*
 * Exercises the parts of a conversation that go beyond plain lines: choices offered under a
 * message, a picture that steps with the lines, the testers' panel and animated portraits. Tests
 * of whole conversations serve rows or use the game's own script, open them in the scene
 * "Dialogue", then tap onward and read the player's line index and the scene. Tests of a single
 * component spawn it on a bare canvas or from a template instead. Typing, loading and fading need
 * game time, so the checks on them follow a wait.
 */
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/InputField.h"
#include "story/StoryTest.h"
#include "story/dialogue/AnimatedPortraitController.h"
#include "story/dialogue/CGAnimationController.h"
#include "story/dialogue/ChoiceSystem.h"
#include "story/dialogue/PortraitCharacter.h"

namespace {

/// One of the testers whom the mailbox sheet names.
const char* const testerId = "2B8E6A0C4D1F9357";

class ChoicesAndPictures : public StoryTest {
protected:
    // The number in a choice tag is the index of the line to jump to, counted from zero within the
    // conversation: 1 leads to "Trees." and 3 to "Dark in here.". Rows without a conversationId
    // belong to the conversation above them. Inserting or removing a row here shifts both targets
    // and the indices that the tests expect.
    void ServeRoads() {
        Serve({Row({{"conversationId", "Roads"},
                    {"talkingActor", "Zod"},
                    {"messageEN", "Where to? It is a long way either way.<choice,1>Forest<choice,3>Cave"}}),
               Row({{"talkingActor", "Zod"}, {"messageEN", "Trees."}}),
               Row({{"talkingActor", "Zod"}, {"messageEN", "<size=150%>More</size> trees."}}),
               Row({{"talkingActor", "Zod"}, {"messageEN", "Dark in here."}})});
    }

    static bool ChoicesShow() { return Player().choiceSystem->IsShowing(); }
    /// A panel "Place" whose portrait controller loads Zod's portrait into it when asked.
    Ref<SceneObject> SpawnPortraitPlace() {
        // The controller's spawnParent is the panel that it sits on, so the loaded portrait ends
        // up inside "Place", which the tests check or search.
        return game.SpawnXml(R"(<Canvas name="Stage">
          <Panel name="Place" size="400">
            <AnimatedPortraitController portraitTemplateRef="templates/portraits/Zod" spawnParent="#Place" />
          </Panel>
        </Canvas>)");
    }
    // The returned reference can be kept across lines, so a test can still read the picture's
    // state after the picture has been put away.
    static Ref<CGAnimationController> Supper() {
        return Part("Screen/Event Objects/Supper").GetComponent<CGAnimationController>();
    }
};

}  // namespace

TEST_F(ChoicesAndPictures, ChoicesJumpFromTheLineAndTheLogKeepsEveryLineShown) {
    ServeRoads();
    Play("Roads");
    EXPECT_TRUE(ChoicesShow());
    EXPECT_TRUE(game.Sees("Where to? It is a long way either way."));
    // The tags become buttons and must be cut out of the message itself.
    EXPECT_FALSE(game.Sees("<choice"));
    // A tap on the message does nothing while the choices are offered.
    Player().NextDialogue();
    EXPECT_EQ(Player().DialogueIndex(), 0);
    game.Screenshot("story/choices");
    game.Tap("Cave");
    AwaitTyped();
    EXPECT_EQ(Player().DialogueIndex(), 3);
    EXPECT_FALSE(ChoicesShow()) << "a line without choices hides the panel";

    game.Tap("Log");
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("Where to? It is a long way either way."));
    EXPECT_TRUE(game.Sees("Dark in here."));
    EXPECT_FALSE(game.Sees("Trees.")) << "only the lines that were shown";
    game.ExpectTidyText();
    game.Screenshot("story/log");
}

TEST_F(ChoicesAndPictures, ASkipWhileTheChoicesAreOfferedEndsTheConversation) {
    ServeRoads();
    // Played back, the conversation ends in "Character Select", where the test waits for it.
    Play("Roads", true);
    ASSERT_TRUE(ChoicesShow());
    // As when the skip's question was asked while the line still typed, and the choices came under it.
    Player().SkipScene();
    // SkipScene only puts the question; the conversation ends on the answer, even with the choices
    // still open beneath it.
    game.Tap("Confirmation/Frame/Body/Answers/Yes");
    Journeys::AwaitScene(game, "Character Select");
}

TEST_F(ChoicesAndPictures, AChoiceTakenWhileTheLineStillTypesIsNotLost) {
    ServeRoads();
    // Play would return only after the line is typed out, too late for this case, so the
    // conversation is opened by hand and caught in the middle of its first line.
    DialogueSystem::PlayConversation("Roads");
    Journeys::AwaitScene(game, "Dialogue");
    game.RunUntil("the typing", [] { return Player().DialogueIndex() == 0 && Player().IsTyping(); });
    // As an animated picture's idle does, offer the choices before the line is typed out.
    Player().choiceSystem->Show();
    game.Tap("Forest");
    // Index 1 after this wait shows that the jump was kept although typing was under way when the
    // button was tapped.
    AwaitTyped();
    EXPECT_EQ(Player().DialogueIndex(), 1);
    EXPECT_TRUE(game.Sees("Trees."));
}

TEST_F(ChoicesAndPictures, TheSupperPictureStepsWithItsLinesAndLetsTheConversationEndUnderIt) {
    Play("Prologue 3");
    while (Player().DialogueIndex() < 6) Next();
    game.Run(0.5);
    const Ref<CGAnimationController> supper = Supper();
    ASSERT_TRUE(supper->Self().IsActiveInHierarchy());
    EXPECT_EQ(Player().cGAnimationController, supper);
    EXPECT_EQ(supper->StateIndex(), -1);
    game.Screenshot("story/supper");
    Next();
    EXPECT_EQ(supper->StateIndex(), 0);
    // A bare tap rather than Next(), because the state is read at once, before the picture gets
    // time to move the conversation on by itself.
    game.Tap("Dialogue/Next");
    EXPECT_EQ(supper->StateIndex(), 1);
    // The last state moves the conversation on by itself, to a line that nobody speaks and that puts the picture away.
    game.RunUntil("the picture to move on", [] { return Player().DialogueIndex() == 9; });
    EXPECT_EQ(supper->StateIndex(), 1);
    game.Run(0.5);
    EXPECT_FALSE(supper->Self().IsActiveInHierarchy());
    EXPECT_FALSE(Player().cGAnimationController);
    AwaitTyped();
    Next();
    Next();
    // This tap ends the conversation. Next() would go on to ask the player about typing while its
    // scene is being left.
    game.Tap("Dialogue/Next");
    Journeys::AwaitScene(game, "Character Select");
}

TEST_F(ChoicesAndPictures, OutsideAConversationThePictureLoopsAndStepsBackNoFurtherThanItsFirstState) {
    // Its music goes to the scene's music player, which this bare scene lacks.
    game.errors.Allow("BGMobj not found");
    const Ref<SceneObject> picture = Spawn(Assets::Load<SceneObject>("templates/cg/Vovev Supper"));
    game.Run(0.5);
    CGAnimationController& cg = *picture->GetComponent<CGAnimationController>();
    std::vector<int> states;
    for (int step = 0; step < 3; ++step) {
        cg.NextState();
        states.push_back(cg.StateIndex());
    }
    // The first step lands on the second state, and the loop starts over the same way.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 1}));
    // The loop has left the picture at state 1, so the first step back reaches 0 and the second
    // has to stay there.
    cg.PrevState();
    cg.PrevState();
    EXPECT_EQ(cg.StateIndex(), 0);
}

TEST_F(ChoicesAndPictures, TestersPlayAnyConversationFromTheirPanelAndOthersNeverSeeIt) {
    Play("Prologue");
    EXPECT_FALSE(Part("Tester").IsActive());
    // The id changes between two conversations, so the panel is seen hidden for an ordinary player
    // and then offered to a tester.
    DataStorage::currentData->playfabId = testerId;
    Play("Prologue 2");
    ASSERT_TRUE(Part("Tester").IsActive());
    game.ExpectTidyText();
    game.Screenshot("story/tester panel");
    // Delays pair with functions by position and are entered before them: ChangeName gets 0 and
    // ShakeScreen 1.5. A run of 0.2 s is therefore enough for the new name to show.
    game.Type("Tester/Delays", "0,1.5");
    game.PressKey(Key::enter);
    game.Type("Tester/Functions", "ChangeName[Rehearsal],ShakeScreen[]");
    game.PressKey(Key::enter);
    game.Run(0.2);
    EXPECT_TRUE(game.Sees("Rehearsal"));
    game.Type("Tester/Conversation", "Prologue 3");
    game.PressKey(Key::enter);
    // The scene is already "Dialogue", so waiting for the scene alone could be satisfied by the
    // conversation being left. Seeing the loading begin first rules that out.
    game.RunUntil("the other conversation", [] { return UIFunctions::IsLoading(); });
    Journeys::AwaitScene(game, "Dialogue");
    AwaitTyped();
    EXPECT_TRUE(game.Sees("I asked the bears nicely to leave my meadow."));
}

TEST_F(ChoicesAndPictures, APortraitLoadedWhenWantedTakesItsAnimationsFromButtons) {
    const Ref<SceneObject> stage = SpawnPortraitPlace();
    auto& controller = *stage->At("Place").GetComponent<AnimatedPortraitController>();
    controller.ChangeAnimation("happy");
    game.RunUntil("the portrait", [&] { return bool(controller.Spawned()); });
    EXPECT_TRUE(controller.Spawned()->IsWithin(stage->At("Place")));
    // The first request brought the portrait in; this one finds it in place, as a button press
    // would.
    controller.ChangeAnimation("happy");
    game.Run(1);
    EXPECT_TRUE(controller.Spawned()->Find("Figure/Body/Head/Eyes/happy")->IsActive());
}

TEST_F(ChoicesAndPictures, AnAnimationAskedOfAPortraitStillLoadingIsTheLastAskedAndPlaysAsItArrives) {
    const Ref<SceneObject> stage = SpawnPortraitPlace();
    auto& controller = *stage->At("Place").GetComponent<AnimatedPortraitController>();
    game.Step();
    ASSERT_FALSE(controller.Spawned()) << "the portrait loads later";
    // Both requests come before there is anything to animate. The second replaces the first
    // instead of queueing behind it, so only the smug eyes may be active in the end.
    controller.ChangeAnimation("happy");
    controller.ChangeAnimation("smug");
    game.RunUntil("the portrait", [&] { return bool(controller.Spawned()); });
    game.Run(1);
    EXPECT_TRUE(controller.Spawned()->Find("Figure/Body/Head/Eyes/smug")->IsActive());
    EXPECT_FALSE(controller.Spawned()->Find("Figure/Body/Head/Eyes/happy")->IsActive());
}

TEST_F(ChoicesAndPictures, AFullViewGrowsThePortraitIntoItsFrameAboveAllAndPutsItBack) {
    // PortraitCharacter gets two images: the small portrait that it enlarges and the frame that
    // sets the goal. The width thus goes from 200 to 580 and back, and activating the view is what
    // starts it.
    const Ref<SceneObject> screen = game.SpawnXml(R"(<Canvas name="Screen">
          <Panel name="Card" size="200 240" position="-400 0">
            <Image name="Portrait" sprite="art/portraits/zod/default/portrait" size="200 240" />
          </Panel>
          <Panel name="Full View" anchor="stretch" active="false">
            <Transition fromAlpha="0" duration="0.2" />
            <PortraitCharacter characterPortrait="#Portrait" image="#Frame" />
            <Image name="Frame" size="580 660" />
          </Panel>
        </Canvas>)");
    const auto size = [&] { return screen->At("Card/Portrait").GetComponent<RectTransform>()->Size(); };
    const Ref<SceneObject> view = screen->Find("Full View");
    view->SetActive(true);
    game.Run(0.7);
    EXPECT_NEAR(size().x, 580, 1);
    EXPECT_TRUE(screen->At("Card/Portrait").GetComponent<Canvas>()->OverridesSorting());
    view->GetComponent<PortraitCharacter>()->Close();
    game.Run(0.7);
    EXPECT_NEAR(size().x, 200, 1);
    EXPECT_FALSE(screen->At("Card/Portrait").GetComponent<Canvas>()->OverridesSorting());
    EXPECT_EQ(screen->At("Card").ChildCount(), 1) << "the copy that kept its place is gone";
}
