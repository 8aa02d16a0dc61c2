#pragma once

#include <string>

#include "platform/scene/Component.h"

class Button;
class DialogueSystem;
class Label;
class Transition;

/// The buttons of a line's choices, written into its text as "<choice,N>label"; a button jumps N lines on.
class ChoiceSystem final : public Component {
public:
    static void Describe(Type<ChoiceSystem>& type);

    /// Makes a button for each tag of `text`, and leaves the text without the tags and their labels.
    void ParseChoices(std::string& text);
    /// Shows the panel; one without a choice hides itself at once.
    void Show();
    bool IsShowing() const { return Self().IsActiveInHierarchy(); }

    Ref<DialogueSystem> dialogueSystem;

private:
    void OnEnable() override;
    bool HasChoices() const;

    Ref<Button> choiceButtonPref;
    Ref<Label> choiceText;
    Ref<Transition> transition;
};
