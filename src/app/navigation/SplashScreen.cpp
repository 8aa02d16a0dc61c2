#include "app/navigation/SplashScreen.h"

#include "app/navigation/UIFunctions.h"

void SplashScreen::Describe(Type<SplashScreen>& type) {
    type.Field("languageWindow", &SplashScreen::languageWindow);
    type.Field("nextScene", &SplashScreen::nextScene);
    type.Field("seconds", &SplashScreen::seconds);
}
REGISTER_TYPE(SplashScreen);

void SplashScreen::OnStart() {
    UIFunctions::InitLanguage(languageWindow);
    StartRoutine(Leave());
}

Routine SplashScreen::Leave() {
    co_await Wait::RealSeconds(seconds);
    // A first choice of language opens this scene again, which then goes on.
    co_await Wait::Until([this] { return !languageWindow->IsActive(); });
    UIFunctions::GoToScene(nextScene);
}
