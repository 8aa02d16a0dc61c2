#include "app/menu/BackButtonController.h"

#include "app/popup/PopUp.h"
#include "platform/input/Input.h"
#include "platform/scene/StartupHook.h"
#include "platform/ui/controls/Button.h"

void BackButtonController::Describe(Type<BackButtonController>& type) {
    type.Requires<Button>();
}
REGISTER_TYPE(BackButtonController);

void BackButtonController::OnRun() {
    Routines::Start(Checking());
}
STARTUP_HOOK(BackButtonController, OnRun);

void BackButtonController::OnCreate() {
    backButton = GetComponent<Button>();
    Log::Info("init back, name : {}", Name());
}

void BackButtonController::OnEnable() {
    backButton->SetInteractable(true);
    if (std::ranges::find(backButtons, backButton) == backButtons.end()) backButtons.push_back(backButton);
}

void BackButtonController::OnDisable() {
    std::erase(backButtons, backButton);
}

Routine BackButtonController::Checking() {
    while (true) {
        // A single operation under way, such as a sign-in, does not hold the key back.
        if (Input::BackPressed() && PopUp::Loadings().size() <= 1) GoBack();
        co_await Wait::Frame();
    }
}

void BackButtonController::GoBack() {
    if (backButtons.empty()) return onEmptyBack.Raise();
    // A copy, since whoever hears of the click, and the click itself, may disable the button and so take it off the list.
    const Ref<Button> newest = backButtons.back();  // NOLINT(performance-unnecessary-copy-initialization)
    Control::onAnyClick.Raise(newest);
    newest->Click();
}
