#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The operations that buttons are bound to, the change of scene above all. The data hub carries the one instance.
class UIFunctions final : public Component {
public:
    static inline Ref<UIFunctions> instance;

    static void Describe(Type<UIFunctions>& type);

    /// Changes the scene behind the loading screen; dropped while another change runs. Unless it is forced, the way to
    /// the main menu first offers to skip the prologue and to download what is missing.
    static void GoToSceneStatic(const std::string& sName, bool force = false);
    static void GoToScene(const std::string& sName) { GoToSceneStatic(sName); }
    static void GoToLastScene();
    static void ReloadScene();
    /// At once, with no loading screen and no questions.
    static void ForceGoToScene(const std::string& sName);
    static void QuitGame();
    /// Opens the game's page in the store.
    static void OpenStoreLink();
    /// Whether a change of scene is under way.
    static bool IsLoading() { return loading; }

private:
    static Routine Loading(std::string sName);

    static inline bool loading = false;
};
