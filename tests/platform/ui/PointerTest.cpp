/*
 * Drives taps, drags, the wheel and several fingers through the game's input and checks which
 * elements hear of them and in what order. Pieces and subscribed buttons append to one shared
 * list, which Heard hands over and empties. Tests therefore compare whole sequences, which also
 * shows that nothing extra was reported.
 */
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// Shared by the tests of one process, so a test that records events should take them before it
// ends, or the next one would find them.
std::vector<std::string> heard;

std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

/// Notes its pointer events, and lets touches through while it is dragged.
class Piece final : public Component, public PressHandler, public DragHandler, public DropHandler {
    void Note(const std::string& what) { heard.push_back(Name() + " " + what); }

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnClick(const PointerEvent&) override { Note("click"); }
    // The piece follows the pointer and would otherwise be the topmost thing under it, hiding the
    // element meant to receive the drop.
    void OnDragBegin(const PointerEvent&) override { Self().GetOrAddComponent<CanvasGroup>()->SetBlocksPointer(false); }
    // Adds no note, since the number of moves depends on the frames a drag takes.
    void OnDrag(const PointerEvent& event) override { Self().SetPosition({event.position, 0}); }
    void OnDragEnd(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->Name()); }
};
REGISTER_TYPE(Piece);

class Touching : public UiFixture {
protected:
    void NoteClicks(Button& button) {
        // The name is copied on subscribing, so a spawned button gets its own name before this is
        // called.
        button.onClick.SubscribeForever([name = button.Name()] { heard.push_back(name); });
    }

    ScrollView& ShowLongList() {
        Show(R"(<Panel name="List" size="300 400">
                  <ScrollView content="#Content" /><Mask />
                  <Column name="Content" anchor="stretch-top"><TapArea name="Entry" height="100" active="false" /></Column>
                </Panel>)");
        // Thirty entries of 100 make a content of 3000 in a view of 400. The inactive template
        // takes no room.
        for (int i = 0; i < 30; ++i) {
            const auto entry = Spawn(Ref(The<Button>("Entry")), The("Content").Self());
            entry->Self().SetName(fmt::format("Entry {}", i));
            entry->Self().SetActive(true);
            NoteClicks(*entry);
        }
        return The<ScrollView>("List");
    }
};

TEST_F(Touching, EachFingerKeepsWhatItPressed) {
    Show(
        R"(<Panel name="Stick" anchor="left" size="200"><Piece /></Panel><TapArea name="Fire" anchor="right" size="100" />)");
    NoteClicks(The<Button>("Fire"));
    game.Press("Stick", 1);
    game.Press("Fire", 2);
    game.MoveFinger({300, 0}, 0.1, 1);
    // Moving the first finger leaves the button pressed by the second one held down.
    EXPECT_LT(The("Fire").DrawScale(), 1);
    game.Release(2);
    game.Release(1);
    game.Run(0.2);
    // The stick was dragged, so its release gives "up" and "end" but no click.
    EXPECT_THAT(Heard(), ElementsAre("Stick down", "Fire", "Stick up", "Stick end"));
    EXPECT_EQ(The("Fire").DrawScale(), 1);
}

TEST_F(Touching, ADropReachesWhatLiesUnderTheDraggedElement) {
    Show(
        R"(<Image name="Pot" size="200"><Piece /></Image><Image name="Egg" anchor="left" size="80"><Piece /></Image>)");
    game.DragTo("Egg", "Pot");
    // The release is reported first, then the drop to the receiver, and the end of the drag last.
    EXPECT_THAT(Heard(), ElementsAre("Egg down", "Egg up", "Pot gets Egg", "Egg end"));
}

TEST_F(Touching, AHeldElementThatIsHiddenIsLetGoOnce) {
    Show(R"(<Image name="Held" size="100"><Piece /></Image>)");
    game.Press("Held");
    The("Held").Self().SetActive(false);
    game.Step();
    EXPECT_THAT(Heard(), ElementsAre("Held down", "Held up"));
    The("Held").Self().SetActive(true);
    game.Release();
    // Hiding already ended the press, so the real release brings neither a second "up" nor a
    // click, even with the element visible again.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Touching, APressSurvivesItsButtonBeingRebuilt) {
    Show(R"(<TapArea name="Claim" size="100" />)");
    game.Press("Claim");
    const auto copy = Spawn(Ref(The<Button>("Claim")), canvas);
    The("Claim").Self().DestroyNow();
    // The copy takes over the name and place of the pressed button before the next step, and the
    // release then counts as its click.
    copy->Self().SetName("Claim");
    NoteClicks(*copy);
    game.Step();
    game.Release();
    EXPECT_THAT(Heard(), ElementsAre("Claim"));
}

TEST_F(Touching, SwitchedOffButtonsAnswerOnlyToCode) {
    Show(R"(<Panel name="Group"><CanvasGroup /><TapArea name="Buy" size="100" interactable="false" /></Panel>)");
    Button& buy = The<Button>("Buy");
    NoteClicks(buy);
    Control::onAnyClick.SubscribeForever([] { heard.push_back("sound"); });
    game.Tap("Buy");
    buy.SetInteractable(true);
    The<CanvasGroup>("Group").SetInteractable(false);
    // Tapped by position this time: the button itself is on again and only its group is off.
    game.TapAt({640, 360});
    EXPECT_THAT(Heard(), IsEmpty());

    // A click from code gets through although the group is off, and it doesn't raise onAnyClick,
    // which is why no "sound" follows the first "Buy".
    buy.Click();
    The<CanvasGroup>("Group").SetInteractable(true);
    game.Tap("Buy");
    EXPECT_THAT(Heard(), ElementsAre("Buy", "sound", "Buy"));
}

TEST_F(Touching, TheHarnessRefusesWhatAPlayerCannotReach) {
    Show(R"(<TapArea name="Under" size="100" /><TapArea name="Hidden" size="100" active="false" />
            <TapArea name="Away" size="100" position="900 0" />
            <TapArea name="Raised" anchor="left" size="100"><Canvas overrideSorting="true" sortingOrder="14" /></TapArea>
            <Backdrop name="Veil" />)");
    for (const auto& [name, why] :
         {std::pair("Under", "covered by Canvas/Veil"), {"Hidden", "not shown"}, {"Away", "out of view"}}) {
        EXPECT_THAT([&] { game.Tap(name); }, ThrowsMessage<std::runtime_error>(HasSubstr(why)));
    }
    // Its sorting order lifts this button above the veil that covers its sibling.
    EXPECT_TRUE(game.CanTap("Canvas/Raised"));
}

TEST_F(Touching, AListDragsGlidesAndSpringsBackWithoutClicking) {
    ScrollView& list = ShowLongList();
    // With game time stopped, the list must still glide and spring back by real time.
    Time::SetScale(0);
    game.Drag("Entry 3", {0, 200});
    const float released = list.Content().AnchoredPosition().y;
    // The content follows the finger. The tolerance leaves room for the start of the drag and the
    // first of the glide.
    EXPECT_NEAR(released, 200, 15);
    game.Run(3);
    EXPECT_GT(list.Content().AnchoredPosition().y, released + 150);
    EXPECT_FALSE(list.IsMoving());

    list.ScrollToStart();
    game.Drag("Entry 0", {0, -300});
    // Pulling past the start moves the content below 0, from where it springs back exactly to 0.
    EXPECT_LT(list.Content().AnchoredPosition().y, -20);
    game.Run(1.5);
    EXPECT_EQ(list.Content().AnchoredPosition().y, 0);
    EXPECT_THAT(Heard(), IsEmpty());

    Input::Post({.kind = InputEvent::Kind::wheel, .position = {640, 360}, .wheel = {0, -100}});
    game.Step();
    // The wheel step is far larger than needed, and the progress stops at 1, the end of the list.
    EXPECT_EQ(list.Progress().y, 1);
}

TEST_F(Touching, TheHarnessScrollsToAnEntryThatTheMaskHides) {
    ShowLongList();
    // The list spans y 160 to 560, so this point is outside its mask and the entries laid out
    // beyond it must not hear the tap.
    game.TapAt({640, 100});
    game.Tap("Entry 29");
    game.Tap("List/Entry 2");
    EXPECT_THAT(Heard(), ElementsAre("Entry 29", "Entry 2"));
}

TEST_F(Touching, AToggleGroupReportsOnlyChanges) {
    Show(R"(<Row name="Tabs"><ToggleGroup /><Tab name="A" isOn="true" /><Tab name="B" /></Row>)");
    for (const char* name : {"A", "B"}) {
        The<Toggle>(name).onValueChanged.SubscribeForever(
            [=](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    }
    for (const char* name : {"A", "B", "B"}) game.Tap(name);
    The<Toggle>("A").SetOnWithoutNotify(true);
    // Tapping A while it is on, or B a second time, reports nothing. The one change switches A off
    // before B goes on.
    EXPECT_THAT(Heard(), ElementsAre("A false", "B true"));
    EXPECT_TRUE(canvas->At("Tabs/A/Chosen").IsActive());
    // The silent call still switches the rest of the group and its visuals.
    EXPECT_FALSE(canvas->At("Tabs/B/Chosen").IsActive());
}

TEST_F(Touching, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"(<Slider name="Volume" maxValue="10" wholeNumbers="true" />)");
    Slider& slider = The<Slider>("Volume");
    slider.onValueChanged.SubscribeForever([](float value) { heard.push_back(fmt::format("{}", value)); });
    slider.SetValueWithoutNotify(2);
    game.Drag("Volume", {600, 0}, 0.03);
    // Pressing the middle gives 5, then the drag runs past the end and stops at 10. Whole numbers
    // keep the steps between from being reported more finely.
    EXPECT_THAT(Heard(), ElementsAre("5", "10"));
    EXPECT_EQ(The("Handle").ScreenRect().max.x, The("Volume").ScreenRect().max.x);
}

}  // namespace
