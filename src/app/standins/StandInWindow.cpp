#include "app/standins/StandInWindow.h"

#include "app/language/LanguageController.h"
#include "app/ui/Transition.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

void StandInWindow::Describe(Type<StandInWindow>& type) {
    type.Field("window", &StandInWindow::window);
    type.Field("title", &StandInWindow::title);
    type.Field("question", &StandInWindow::question);
    type.Field("choice", &StandInWindow::choice);
    type.Action("Close", &StandInWindow::Close);
}
REGISTER_TYPE(StandInWindow);
STARTUP_HOOK(StandInWindow, OnRun, -30);

void StandInWindow::OnRun() {
    Spawn(Resources::Load<StandInWindow>("Stand In Window"));
}

void StandInWindow::OnCreate() {
    Self().MakePersistent();
    StandIn::onShow.Subscribe(this, &StandInWindow::Enqueue);
}

void StandInWindow::Close() {
    Answer(std::nullopt);
}

void StandInWindow::Enqueue(const StandInScreen& screen) {
    waiting.push_back(screen);
    // Another screen is on display, and Answer will bring this one up in its turn.
    if (waiting.size() > 1) return;
    ShowFirst();
    window->StartTransition();
}

void StandInWindow::ShowFirst() {
    const StandInScreen& screen = waiting.front();
    title->SetText(LanguageController::Format("{0} stand-in", LanguageController::Translate(screen.service)));
    question->SetText(LanguageController::Translate(screen.question));
    // The buttons were made for the previous screen's choices, so they go before new copies of
    // `choice` are made.
    for (const Ref<SceneObject>& shown : shownChoices) shown->DestroyNow();
    shownChoices.clear();
    for (size_t index = 0; index < screen.choices.size(); ++index) {
        const Ref<Button> copy = Spawn(choice, choice->Self().Parent());
        copy->Self().At("Text").GetComponent<Label>()->SetText(LanguageController::Translate(screen.choices[index]));
        copy->onClick.Subscribe(this, [this, index] { Answer(index); });
        copy->Self().SetActive(true);
        shownChoices.push_back(copy->Self());
    }
}

void StandInWindow::Answer(std::optional<size_t> chosen) {
    // Ignores a click that comes when no screen is left to answer.
    if (waiting.empty()) return;
    const StandInScreen screen = std::move(waiting.front());
    waiting.pop_front();
    // The next screen takes this one's place in the open window.
    if (waiting.empty()) {
        window->OutTransition(false);
    } else {
        ShowFirst();
    }
    // Runs last, when the queue is settled: if the handler asks for a new screen and none is
    // waiting, Enqueue opens the window again.
    if (screen.onAnswer) screen.onAnswer(chosen);
}
