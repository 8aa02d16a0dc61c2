#pragma once

#include <deque>

#include "platform/scene/Component.h"
#include "platform/services/standins/StandIn.h"

class Button;
class Label;
class Transition;

/// Shows what the stand-ins of outside services would have the service itself show, one screen at a time, and says
/// that it is a stand-in. It lives for the whole run.
class StandInWindow final : public Component {
public:
    static void Describe(Type<StandInWindow>& type);
    static void OnRun();

    /// Closing the window answers the screen with no choice.
    void Close();

private:
    void OnCreate() override;

    void Enqueue(const StandInScreen& screen);
    void ShowFirst();
    void Answer(std::optional<size_t> choice);

    Ref<Transition> window;
    Ref<Label> title;
    Ref<Label> question;
    /// A hidden button that each choice is a copy of.
    Ref<Button> choice;

    std::deque<StandInScreen> waiting;
    std::vector<Ref<SceneObject>> shownChoices;
};
