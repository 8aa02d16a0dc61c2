#pragma once

#include <string>

#include "platform/input/InputEvent.h"
#include "platform/ui/controls/Control.h"

class Label;

/// One line that the player types. It takes the keys from a tap on it until Enter or a touch elsewhere.
class InputField final : public Control {
public:
    static void Describe(Type<InputField>& type);

    const std::string& Text() const { return text; }
    /// Raises `onValueChanged` when the text differs.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    void SetReadOnly(bool value);
    /// Shows a dot for each character.
    void SetMasked(bool value);

    bool IsFocused() const { return focused == this; }
    void Focus();
    void Blur();

    Event<const std::string&> onValueChanged;
    /// The player pressed Enter.
    Event<const std::string&> onSubmit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { Blur(); }
    void OnUpdate() override;
    void OnClick(const PointerEvent& event) override;

    void Handle(const InputEvent& event);
    void Press(Key key);
    /// Puts `inserted` in the place of the characters from `from` up to `to`, and the caret behind it.
    void Replace(int from, int to, std::u32string_view inserted);
    void FocusNext();
    void Show();

    static inline Ref<InputField> focused;

    std::string text;
    /// In characters; 0 sets none.
    int limit = 0;
    bool masked = false;
    bool readOnly = false;
    /// Slides within its parent to keep the caret in view.
    Ref<Label> label;
    /// Shown while there is no text.
    Ref<SceneObject> hint;
    /// A child of the label.
    Ref<SceneObject> caret;
    int caretIndex = 0;
    double caretMovedAt = 0;
};
