#pragma once

#include <string>
#include <vector>

#include "roguelike/map/RoguelikeNodeEventWindow.h"

class Button;
class Image;
class Label;
class RoguelikeEventChoiceSO;

/// The window of a random event: the node's event, typed out, its choices, and the ending that the chosen one draws.
class RoguelikeRandomEvent final : public RoguelikeNodeEventWindow {
public:
    static constexpr const char* LANGUAGE_PREFIX = "RGL EC ";

    static void Describe(Type<RoguelikeRandomEvent>& type);

    RoguelikeNodeType NodeType() const override { return RoguelikeNodeType::RandomEvent; }

    /// The text under "RGL EC " and the id part, or that id itself when the language sheet lacks it.
    static std::string EventText(const std::string& idPart);
    /// The event that a node placed at `x` in its slot always shows.
    static size_t EventIndexAt(float x, size_t eventCount);

    void StartEvent(Ref<RoguelikeEventChoiceSO> event);
    void SelectChoice(size_t choiceIndex);
    /// Skips the typing; after the ending, tells what the outcome did and finishes the node.
    void Next();

    Ref<RoguelikeEventChoiceSO> CurrentEvent() const { return currentEvent; }
    bool IsDone() const { return done; }

    std::vector<Ref<RoguelikeEventChoiceSO>> allEvents;
    float typingDelay = 0.02f;

private:
    /// A full stop holds the typing this many letters' time.
    static constexpr float fullStopPause = 6;

    void OnEnable() override;
    Routine Type(std::string text, bool thenChoices);

    Ref<RoguelikeEventChoiceSO> currentEvent;
    Ref<Label> storyText;
    Ref<Image> cgImage;
    Ref<Button> choicePref;
    bool skipTyping = false;
    bool done = false;
    bool choosing = false;
    RoutineHandle typing;
};
