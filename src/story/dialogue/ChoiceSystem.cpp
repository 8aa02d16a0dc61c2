/*
 * Turns the choice tags of a line into buttons and takes them out of the text. Parsing builds the
 * buttons, Show opens the panel if there are some, and a click closes it and passes the jump to
 * `dialogueSystem`, which has to be set by then.
 */
#include "story/dialogue/ChoiceSystem.h"

#include <regex>

#include "app/ui/Transition.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "story/dialogue/DialogueSystem.h"

REGISTER_TYPE(ChoiceSystem);

namespace {

/// A tag, then its label up to the next tag or the end; a label never crosses a line break.
const std::regex choicePattern(R"(<choice,(\d+)>(.+?(?=<choice,\d+>|$)))");

}  // namespace

void ChoiceSystem::Describe(Type<ChoiceSystem>& type) {
    type.Field("choiceButtonPref", &ChoiceSystem::choiceButtonPref);
    type.Field("choiceText", &ChoiceSystem::choiceText);
    type.Field("transition", &ChoiceSystem::transition);
}

void ChoiceSystem::ParseChoices(std::string& text) {
    SceneObject& list = *choiceButtonPref->Self().Parent();
    // Child 0 is the template and stays. Going backwards keeps the remaining indices right, and
    // destroying at once keeps the count that HasChoices reads up to date.
    for (int k = list.ChildCount() - 1; k >= 1; --k) list.Child(k).DestroyNow();
    // "Go?<choice,1>Yes<choice,3>No" gives the buttons "Yes" with 1 and "No" with 3, and leaves
    // "Go?".
    for (auto match = std::sregex_iterator(text.begin(), text.end(), choicePattern); match != std::sregex_iterator();
         ++match) {
        const int jump = std::stoi((*match)[1].str());
        choiceText->SetText((*match)[2].str());
        const Ref<Button> button = Spawn(choiceButtonPref, &list);
        button->Self().SetActive(true);
        button->onClick.Subscribe(button, [this, jump] {
            Self().SetActive(false);
            dialogueSystem->Choose(jump);
        });
    }
    // Comes after the loop, as the match iterators point into `text`.
    text = std::regex_replace(text, choicePattern, "");
}

void ChoiceSystem::Show() {
    if (!HasChoices()) return Self().SetActive(false);
    Self().SetActive(true);
    if (transition) transition->StartTransition(false);
}

void ChoiceSystem::OnEnable() {
    if (!HasChoices()) Self().SetActive(false);
}

bool ChoiceSystem::HasChoices() const {
    return choiceButtonPref && choiceButtonPref->Self().Parent()->ChildCount() > 1;
}
