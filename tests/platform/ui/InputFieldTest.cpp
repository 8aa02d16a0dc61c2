/*
 * Types into a form of three fields, one with a limit, one read-only and one masked, and checks
 * the text they hold and show. Typing goes through the game's input, so it reaches whichever field
 * has the focus.
 */
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/InputField.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

class Typing : public BareGameTest {
protected:
    Ref<InputField> Field(std::string_view name) const { return form->At(name).GetComponent<InputField>(); }

    void Send(const std::string& text) {
        // The event names no field, so a test must give one the focus first.
        Input::Post({.kind = InputEvent::Kind::text, .text = text});
        game.Step();
    }

    Ref<SceneObject> form = game.SpawnXml(R"(<Canvas name="Form">
        <InputField name="Name" placeholder="Your name" limit="8" position="0 100"/>
        <InputField name="Id" text="A1B2" readOnly="true"/>
        <InputField name="Secret" masked="true" position="0 -100"/></Canvas>)");
};

}  // namespace

TEST_F(Typing, EditsByCharacterWithinItsLimitAndShowsMarkupAsWritten) {
    EXPECT_TRUE(game.Sees("Your name"));
    game.Type("Name", "<b>곰\né");
    // Left puts the caret before é, backspace removes 곰 and erase removes é. That leaves "<b>"
    // with the caret at its start.
    for (const Key key : {Key::left, Key::backspace, Key::erase, Key::home}) game.PressKey(key);
    Send("0123456789");
    // Three of the eight characters are taken, so five digits go in and the rest are dropped.
    EXPECT_THAT(game.VisibleTexts(), ElementsAre("01234<b>", "A1B2"));

    std::string submitted;
    Field("Name")->onSubmit.SubscribeForever([&](const std::string& text) { submitted = text; });
    game.PressKey(Key::enter);
    EXPECT_EQ(submitted, "01234<b>");
    EXPECT_FALSE(Input::TextEntryWanted());
}

TEST_F(Typing, TheFocusFollowsTapsAndTabAndASecretStaysHidden) {
    game.Type("Name", "a");
    game.PressKey(Key::tab);
    // Tab has passed over the read-only field, so the text lands in the masked one.
    Send("pass");
    EXPECT_THAT(game.VisibleTexts(), ElementsAre("a", "A1B2", "••••"));
    Send(std::string(80, 'x'));
    // The text is now far wider than the field, so it has to scroll for the caret to stay inside.
    EXPECT_TRUE(form->At("Secret").GetComponent<RectTransform>()->ScreenRect().Contains(
        form->At("Secret/View/Text/Caret").Position()));

    game.Type("Id", "nothing");
    EXPECT_EQ(Field("Id")->Text(), "A1B2");
    EXPECT_EQ(Field("Secret")->Text().size(), 84u);
}
