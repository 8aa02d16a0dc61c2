/*
 * Runs one random event from its story to its ending. OnEnable picks the event by the node's
 * position, StartEvent makes a button per choice and types the story, and the choices appear once
 * the typing ends. SelectChoice draws an outcome, applies it and types its text, after which Next
 * finishes the node. The flags choosing, done and skipTyping carry the state between these calls.
 */
#include "roguelike/events/RoguelikeRandomEvent.h"

#include <cmath>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "data/utility/GlobalRandom.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "roguelike/buffs/RoguelikeBuffManager.h"
#include "roguelike/events/RoguelikeEventChoiceSO.h"
#include "roguelike/run/RoguelikeSaveData.h"

REGISTER_TYPE(RoguelikeRandomEvent);

void RoguelikeRandomEvent::Describe(::Type<RoguelikeRandomEvent>& type) {
    type.Base<RoguelikeNodeEventWindow>();
    type.Field("allEvents", &RoguelikeRandomEvent::allEvents);
    type.Field("typingDelay", &RoguelikeRandomEvent::typingDelay);
    type.Field("storyText", &RoguelikeRandomEvent::storyText);
    type.Field("cgImage", &RoguelikeRandomEvent::cgImage);
    type.Field("choicePref", &RoguelikeRandomEvent::choicePref);
    type.Action("Next", &RoguelikeRandomEvent::Next);
}

std::string RoguelikeRandomEvent::EventText(const std::string& idPart) {
    const std::string id = LANGUAGE_PREFIX + idPart;
    std::string text = LanguageController::GetText(id);
    return text.empty() ? id : text;
}

size_t RoguelikeRandomEvent::EventIndexAt(float x, size_t eventCount) {
    // The position is the seed, so a node draws the same event at each opening: x = 0.25 seeds
    // 25000. The index also depends on eventCount, so changing the size of allEvents can change
    // what a node shows.
    Random generator(static_cast<int64_t>(std::floor(x * 100000.0f)));
    return static_cast<size_t>(generator.Range(0, static_cast<int>(eventCount)));
}

void RoguelikeRandomEvent::OnEnable() {
    if (allEvents.empty()) return;
    StartEvent(allEvents[EventIndexAt(CurrentNodeX(), allEvents.size())]);
}

void RoguelikeRandomEvent::StartEvent(Ref<RoguelikeEventChoiceSO> event) {
    done = false;
    choosing = true;
    RoguelikeEventChoiceSO::ResetShared();
    SceneObject& choices = *choicePref->Self().Parent();
    choices.SetActive(false);
    if (cgImage) cgImage->SetSprite(event->CG);
    currentEvent = std::move(event);

    // The loop stops above child 0, so the template has to be the container's first child.
    for (int i = choices.ChildCount() - 1; i >= 1; --i) choices.Child(i).Destroy();
    choicePref->Self().SetActive(true);
    for (size_t i = 0; i < currentEvent->choices.size(); ++i) {
        const Ref<SceneObject> copy = Spawn(Ref<SceneObject>(&choicePref->Self()), &choices);
        const std::string& title = currentEvent->choices[i].choiceTitle;
        copy->SetName(title);
        copy->GetComponentInChildren<Label>()->SetText(EventText(currentEvent->story + " " + title));
        copy->GetComponent<Button>()->onClick.Subscribe(this, [this, i] { SelectChoice(i); });
    }
    choicePref->Self().SetActive(false);
    typing.Stop();
    typing = StartRoutine(Type(EventText(currentEvent->story), true));
}

void RoguelikeRandomEvent::SelectChoice(size_t choiceIndex) {
    if (!choosing || !currentEvent || choiceIndex >= currentEvent->choices.size()) return;
    // A second tap now stops at the guard above, so one started event draws at most one outcome.
    choosing = false;
    choicePref->Self().Parent()->SetActive(false);
    const RoguelikeEventChoiceSO::Choice& choice = currentEvent->choices[choiceIndex];
    if (choice.choiceCallbacks.empty()) return;
    const size_t picked = RoguelikeEventChoiceSO::PickOutcome(choice, GlobalRandom::Generator().NextDouble());
    const RoguelikeEventChoiceSO::ChoiceCallback& outcome = choice.choiceCallbacks[picked];
    const std::string text = EventText(currentEvent->story + " " + choice.choiceTitle + " " + outcome.story);
    storyText->SetText(text);
    // The outcome takes effect before its text is typed, so skipping the typing does not skip the
    // outcome.
    RoguelikeEventChoiceSO::RunOutcome(outcome);
    // A story routine still running would bring the choices back at its end.
    typing.Stop();
    typing = StartRoutine(Type(text, false));
}

void RoguelikeRandomEvent::Next() {
    if (!done) {
        skipTyping = true;
        return;
    }
    if (!RoguelikeEventChoiceSO::infoDesc.empty()) {
        PopUp::Message(RoguelikeEventChoiceSO::infoDesc, [buff = RoguelikeEventChoiceSO::roguelikeBuffData] {
            if (buff) RoguelikeBuffManager::ShowBuffDetail(*buff, nullptr, false);
        });
    }
    // Cleared before leaving, so that a further call cannot finish the node twice.
    done = false;
    if (ServesCurrentNode()) {
        NodeDone();
    } else {
        Close();
    }
}

// The text is taken by value because the routine outlives the caller's string. Typing by code
// points keeps a multi-byte letter from being cut.
Routine RoguelikeRandomEvent::Type(std::string text, bool thenChoices) {
    // Next may have raised the flag while the choices were on show; left up, it would skip this
    // text.
    skipTyping = false;
    const std::u32string letters = Utf8::Decode(text);
    const int length = static_cast<int>(letters.size());
    for (int i = 0; i <= length && !skipTyping; ++i) {
        storyText->SetText(Utf8::Encode(std::u32string_view(letters).substr(0, static_cast<size_t>(i))));
        // With typingDelay at 0.02, "Hi. Yo" waits 0.12 seconds after "Hi." and 0.02 elsewhere. A
        // full stop that ends the text adds no pause.
        const bool afterFullStop = i > 0 && i < length && letters[static_cast<size_t>(i) - 1] == U'.';
        co_await Wait::Seconds(afterFullStop ? typingDelay * fullStopPause : typingDelay);
    }
    storyText->SetText(text);
    skipTyping = false;
    if (thenChoices) {
        choicePref->Self().Parent()->SetActive(true);
    } else {
        done = true;
    }
}
