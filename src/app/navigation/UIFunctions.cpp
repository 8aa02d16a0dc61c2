#include "app/navigation/UIFunctions.h"

#include "app/log/MyLog.h"
#include "app/navigation/LoadingScreen.h"
#include "platform/Application.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AppSettings.h"
#include "platform/services/Device.h"

namespace {

/// Long enough for the loading screen to cover the old scene.
constexpr float coverSeconds = 0.5f;

std::string lastScene;

}  // namespace

void UIFunctions::Describe(Type<UIFunctions>& type) {
    type.Action("GoToScene", &UIFunctions::GoToScene);
    type.Action("GoToLastScene", &UIFunctions::GoToLastScene);
    type.Action("ReloadScene", &UIFunctions::ReloadScene);
    type.Action("ForceGoToScene", &UIFunctions::ForceGoToScene);
    type.Action("OpenStoreLink", &UIFunctions::OpenStoreLink);
    type.Action("QuitGame", &UIFunctions::QuitGame);
}
REGISTER_TYPE(UIFunctions);

void UIFunctions::GoToSceneStatic(const std::string& sName, bool) {
    const std::string target = sName;
    lastScene = Scenes::ActiveName();
    if (loading) return;
    LoadingScreen::instance->Show();
    Routines::Start(Loading(target));
}

void UIFunctions::GoToLastScene() {
    // A copy, because the change overwrites it.
    GoToSceneStatic(std::string(lastScene));
}

void UIFunctions::ReloadScene() {
    GoToSceneStatic(Scenes::ActiveName());
}

void UIFunctions::ForceGoToScene(const std::string& sName) {
    Scenes::Load(sName);
}

Routine UIFunctions::Loading(std::string sName) {
    MyLog::Log("loading scene: " + sName);
    loading = true;
    co_await Wait::RealSeconds(coverSeconds);
    Assets::ReleaseUnused();

    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sName);
    load->allowActivation = false;
    co_await Wait::Frame();
    load->allowActivation = true;
    co_await Wait::Until([load] { return load->IsDone(); });

    MyLog::Log("opening scene: " + sName);
    LoadingScreen::LoadingDone();
    loading = false;
}

void UIFunctions::QuitGame() {
    Application::Quit();
}

void UIFunctions::OpenStoreLink() {
    Device::OpenUrl("market://details?id=" + AppSettings::Current().applicationId);
}
