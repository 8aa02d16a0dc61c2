#include "app/popup/PopUp.h"

#include "app/language/LanguageController.h"
#include "app/log/MyLog.h"
#include "app/ui/Transition.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/StartupHook.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

// Before the hooks that may have something to say.
STARTUP_HOOK(PopUp, OnRun, -40);

void PopUp::Describe(Type<PopUp>& type) {
    type.Field("confirmationWindow", &PopUp::confirmationWindow);
    type.Field("questionText", &PopUp::questionText);
    type.Field("yesButton", &PopUp::yesButton);
    type.Field("noButton", &PopUp::noButton);
    type.Field("loading", &PopUp::loading);
    type.Field("loadingCharParent", &PopUp::loadingCharParent);
    type.Field("messageWindow", &PopUp::messageWindow);
    type.Field("messageText", &PopUp::messageText);
    type.Field("okButton", &PopUp::okButton);
}
REGISTER_TYPE(PopUp);

void PopUp::OnRun() {
    Spawn(Resources::Load<PopUp>("Pop Up"));
}

void PopUp::OnCreate() {
    instance = this;
    Self().MakePersistent();
}

void PopUp::Message(const std::string& desc, Action callback) {
    instance->messageWindow->StartTransition();
    instance->messageText->SetText(LanguageController::Translate(desc));
    instance->okButton->onClick.Replace(instance, [callback = std::move(callback)] {
        // The back key can still click while the window fades.
        instance->okButton->onClick.Clear();
        if (callback) callback();
    });
}

void PopUp::Confirmation(const std::string& question, Action onYes, Action onNo) {
    instance->confirmationWindow->StartTransition();
    instance->questionText->SetText(LanguageController::Translate(question));
    const auto answerWith = [](Action action) {
        return [action = std::move(action)] {
            instance->yesButton->onClick.Clear();
            instance->noButton->onClick.Clear();
            if (action) action();
        };
    };
    instance->yesButton->onClick.Replace(instance, answerWith(std::move(onYes)));
    instance->noButton->onClick.Replace(instance, answerWith(std::move(onNo)));
}

std::vector<std::string>& PopUp::Loadings() {
    if (instance) instance->StartRoutine(Routines::After(Wait::EndOfFrame(), [] { instance->RefreshOverlay(); }));
    return loadings;
}

void PopUp::RemoveLoading(const std::string& name) {
    std::vector<std::string>& names = Loadings();
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
}

void PopUp::RefreshOverlay() {
    if (loadings.empty()) return loading->OutTransition(false);
    MyLog::Log("Popup Loading " + loadings.front());
    if (!loading->Self().IsActive()) loading->StartTransition();
}
