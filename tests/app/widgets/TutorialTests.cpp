/*
 * Walks a guide of two steps from its delayed start to its end, on a small screen built from XML.
 * The tutorial starts active, hides itself during its delay, then shows one step at a time as
 * `NextStep` is called by the buttons or by the test. Finishing stores a mark under the tutorial's
 * id, which keeps it from opening again.
 */
#include "app/widgets/Tutorial.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "support/Game.h"

namespace {

// The first `Mask` and `Vovev` belong to the guide itself, while each step carries its own pair
// with a position. Both steps start inactive, because the tutorial decides which one is visible.
constexpr std::string_view steps = R"(
    <Image name="Mask" size="50" />
    <RectTransform name="Vovev" size="0" />
    <Panel name="One" active="false"><Transition duration="0.1" /><Image name="Mask" size="80" position="200 100" />
      <RectTransform name="Vovev" position="-300 -200" size="0" />
      <Button name="Next" text="Next" onClick="Tutorial.NextStep" /></Panel>
    <Panel name="Two" active="false"><Transition duration="0.1" /><Image name="Mask" size="120" position="-200 0" />
      <RectTransform name="Vovev" position="300 -200" size="0" />
      <Button name="Next" text="Next" onClick="Tutorial.NextStep" /></Panel>)";

class Tutorials : public HubTest {
protected:
    // Builds the guide inactive and activates it last, so the tutorial starts with all its steps
    // in place. `Shown` relies on the `canvas` set here.
    Ref<Tutorial> Make(const std::string& id) {
        canvas = game.SpawnXml(fmt::format(R"(<Canvas name="Screen"><Panel name="Guide" anchor="stretch" active="false">
            <Tutorial id="{}" delay="0.5" /><Transition duration="0.1" />{}</Panel></Canvas>)",
                                           id, steps));
        const Ref<Tutorial> tutorial = canvas->At("Guide").GetComponent<Tutorial>();
        tutorial->Self().SetActive(true);
        return tutorial;
    }

    bool Shown(const std::string& step) { return canvas->At("Guide").At(step).IsActiveInHierarchy(); }

    Ref<SceneObject> canvas;
};

}  // namespace

TEST_F(Tutorials, AppearAfterTheirDelayLeadThroughTheStepsAndAreRememberedOnceDone) {
    const Ref<Tutorial> tutorial = Make("first steps");
    game.Step();
    // The first frame switches the guide off. It returns by itself when the delay of 0.5 seconds
    // is over.
    EXPECT_FALSE(tutorial->Self().IsActive());
    game.Run(0.6);
    ASSERT_TRUE(Shown("One"));
    EXPECT_FALSE(Shown("Two"));
    game.Run(0.6);
    const SceneObject& mask = canvas->At("Guide").At("Mask");
    // The guide's own mask has moved to where the step's mask lies. The step's copy only marks the
    // place, so its image is switched off and does not draw a second one.
    EXPECT_EQ(mask.LocalPosition(), canvas->At("Guide").At("One").At("Mask").LocalPosition());
    EXPECT_FALSE(canvas->At("Guide").At("One").At("Mask").GetComponent<Image>()->IsEnabled());

    game.Tap("One/Next");
    game.Run(0.6);
    EXPECT_FALSE(Shown("One"));
    EXPECT_TRUE(Shown("Two"));
    // The index counts from 0, so 1 is the second and last step.
    EXPECT_EQ(tutorial->Index(), 1);

    // A double tap while the last step fades out.
    tutorial->NextStep();
    // The first call already ends the last step, so the second must neither go past the end nor
    // disturb the closing.
    tutorial->NextStep();
    game.Run(0.5);
    EXPECT_FALSE(tutorial->Self().IsActive());
    EXPECT_EQ(StoredSettings::GetInt("tutorial first steps"), 1);
    EXPECT_TRUE(tutorial->CheckDone());

    tutorial->Self().SetActive(true);
    // No frame has run since the activation: a tutorial that is done switches itself off within
    // the call, so it is never drawn.
    EXPECT_FALSE(tutorial->Self().IsActive());
}

TEST_F(Tutorials, WithoutAnIdAreNeverDone) {
    const Ref<Tutorial> tutorial = Make("");
    game.Run(0.6);
    tutorial->NextStep();
    tutorial->NextStep();
    game.Run(0.5);
    EXPECT_FALSE(tutorial->Self().IsActive());
    // The guide closes as usual, but nothing marks it as done, so the activation below is not
    // undone.
    EXPECT_FALSE(tutorial->CheckDone());
    tutorial->Self().SetActive(true);
    EXPECT_TRUE(tutorial->Self().IsActive());
}

TEST_F(Tutorials, ThatAreGoneBeforeTheirDelayEndsAreLeftAlone) {
    Make("gacha");
    game.Step();
    // Destroyed after the first frame, while the guide still waits for its delay. Running past
    // those 0.5 seconds shows that the pending start does nothing with an object that is gone.
    canvas->Destroy();
    game.Run(1);
    EXPECT_FALSE(StoredSettings::Has("tutorial gacha"));
}
