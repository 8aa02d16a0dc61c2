/*
 * Edits one line of text, with positions counted in characters rather than bytes. At most one
 * field has the focus, held in a static reference, and it alone takes the frame's input events in
 * OnUpdate. Handle sorts these into touches, keys and typed text; edits by the player end in
 * Replace, and Show brings the label, hint and caret in line with the state.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Label.h"

namespace {

constexpr double blinkPeriod = 1;
// Kept free at the right end of the line, so that the caret behind the last letter is not cut off.
constexpr float caretRoom = 4;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == 0x7f;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Control>();
    type.Field("text", &InputField::text);
    type.Field("limit", &InputField::limit);
    type.Field("masked", &InputField::masked);
    type.Field("readOnly", &InputField::readOnly);
    type.Field("label", &InputField::label);
    type.Field("hint", &InputField::hint);
    type.Field("caret", &InputField::caret);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onSubmit", &InputField::onSubmit);
    type.Action("SetText", &InputField::SetText);
}
REGISTER_TYPE(InputField);

void InputField::SetText(const std::string& value) {
    if (value == text) return;
    SetTextWithoutNotify(value);
    // Listeners get a copy, so one that sets the text again does not change the argument under the
    // others.
    onValueChanged.Raise(std::string(text));
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = value;
    caretIndex = Utf8::Length(text);
    Show();
}

void InputField::SetReadOnly(bool value) {
    readOnly = value;
    if (readOnly) Blur();
}

void InputField::SetMasked(bool value) {
    masked = value;
    Show();
}

void InputField::Focus() {
    if (IsFocused() || readOnly || !IsUsable()) return;
    // The old field must let go first: its Blur turns text entry off, and the call below has to
    // come after that.
    if (focused) focused->Blur();
    focused = this;
    caretIndex = Utf8::Length(text);
    caretMovedAt = Time::RealNow();
    Input::SetTextEntry(true);
    Show();
}

void InputField::Blur() {
    if (!IsFocused()) return;
    focused = nullptr;
    Input::SetTextEntry(false);
    Show();
}

void InputField::OnClick(const PointerEvent& event) {
    Focus();
    if (!IsFocused()) return;
    const float x = label->Frame().ScreenToLocal(event.position).x - label->Frame().LocalRect().min.x;
    const auto middleOf = [this](int index) {
        return (label->LetterOffset(index) + label->LetterOffset(index + 1)) / 2;
    };
    // The caret goes before the first letter whose middle is not left of the tap. With letters
    // from 0 to 10 and 10 to 20, a tap at 12 passes the middle at 5 but not the one at 15, giving
    // index 1.
    caretIndex = 0;
    while (caretIndex < Utf8::Length(text) && middleOf(caretIndex) < x) ++caretIndex;
}

void InputField::OnUpdate() {
    if (!IsUsable()) Blur();
    // The keys of the frame that brought the focus were meant for another field.
    static int64_t handledFrame = -1;
    // The static frame number is shared by all fields. If Tab moves the focus to a field that
    // updates later in this frame, that field finds the frame already handled and does not take
    // the same Tab again.
    if (!IsFocused() || std::exchange(handledFrame, Time::Frame()) == Time::Frame()) return;
    for (const InputEvent& event : Input::Events()) {
        // An event can end the focus, as Enter does; the events after it are then dropped.
        if (IsFocused()) Handle(event);
    }
    // A listener called during the events may have destroyed this field.
    if (!IsDestroyed()) Show();
}

void InputField::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::touchDown) {
        if (!GetComponent<RectTransform>()->ScreenRect().Contains(event.position)) Blur();
    } else if (event.kind == InputEvent::Kind::keyDown) {
        caretMovedAt = Time::RealNow();
        Press(event.key);
    } else if (event.kind == InputEvent::Kind::text) {
        std::u32string typed = Utf8::Decode(event.text);
        std::erase_if(typed, IsControlCharacter);
        // Cuts what does not fit: with a limit of 10 and 8 characters present, 5 typed ones become
        // 2. A text already over the limit lets nothing in.
        if (limit > 0) typed.resize(std::clamp<int>(limit - Utf8::Length(text), 0, typed.size()));
        Replace(caretIndex, caretIndex, typed);
    }
}

void InputField::Press(Key key) {
    const int length = Utf8::Length(text);
    switch (key) {
        case Key::backspace: return Replace(std::max(caretIndex - 1, 0), caretIndex, {});
        case Key::erase: return Replace(caretIndex, std::min(caretIndex + 1, length), {});
        case Key::left: caretIndex = std::max(caretIndex - 1, 0); break;
        case Key::right: caretIndex = std::min(caretIndex + 1, length); break;
        case Key::home: caretIndex = 0; break;
        case Key::end: caretIndex = length; break;
        case Key::tab: return FocusNext();
        case Key::enter:
            // The focus is given up before the event, so a listener can focus this or another
            // field without losing it again.
            Blur();
            onSubmit.Raise(std::string(text));
            break;
        default: break;
    }
}

void InputField::Replace(int from, int to, std::u32string_view inserted) {
    // Backspace at the start and erase at the end arrive as empty ranges and raise no event.
    if (from == to && inserted.empty()) return;
    // Works on decoded characters, so that no multi-byte letter is split. In "abc", replacing 1 to
    // 2 with "xy" gives "axyc" and puts the caret at 3.
    text = Utf8::Encode(Utf8::Decode(text).replace(from, to - from, inserted));
    caretIndex = from + static_cast<int>(inserted.size());
    caretMovedAt = Time::RealNow();
    onValueChanged.Raise(std::string(text));
}

void InputField::FocusNext() {
    std::vector<Ref<InputField>> fields = World::FindComponents<InputField>();
    std::erase_if(fields, [](const Ref<InputField>& field) { return field->readOnly || !field->IsUsable(); });
    const auto own = std::ranges::find(fields, this, &Ref<InputField>::Get);
    // The last field leads back to the first. A lone field finds itself, and Focus returns at
    // once.
    if (own != fields.end()) fields[(own - fields.begin() + 1) % fields.size()]->Focus();
}

void InputField::Show() {
    // One dot for each character keeps the caret index valid for the letter offsets of the masked
    // label.
    label->SetText(masked ? Utf8::Encode(std::u32string(Utf8::Length(text), U'•')) : text);
    if (hint) hint->SetActive(text.empty());
    // Timed from the last caret move, so the caret shows for half a second right after a key and
    // does not blink away during typing.
    caret->SetActive(IsFocused() && std::fmod(Time::RealNow() - caretMovedAt, blinkPeriod) < blinkPeriod / 2);

    RectTransform& line = label->Frame();
    if (!IsFocused()) return line.SetAnchoredPosition({0, 0});
    const float x = label->LetterOffset(caretIndex);
    const float room = line.ParentRect()->Width() - caretRoom;
    caret->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
    const float leastShift = std::min(room - line.Width(), 0.0f);
    line.SetAnchoredPosition({std::max(std::max(std::min(line.AnchoredPosition().x, room - x), -x), leastShift), 0});
}
