#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

class SceneObject;

/// A scene on its way in.
class SceneLoad {
public:
    /// While false, the loaded scene waits and the old one goes on.
    bool allowActivation = true;

    /// The scene is open, or it could not be loaded and the error has been logged.
    bool IsDone() const { return done; }

private:
    friend class Scenes;

    std::string name;
    Ref<SceneObject> content;
    bool done = false;
};

/// Opens the scenes of assets/scenes by name. The old scene's objects are destroyed, `onUnloaded` is raised and the
/// unused assets are released before the new one's are created; `onLoaded` follows their creation and precedes their
/// start.
class Scenes {
public:
    static inline Event<const std::string&> onLoaded;
    static inline Event<const std::string&> onUnloaded;

    /// During the start-up hooks, the name of the first scene.
    static const std::string& ActiveName() { return activeName; }
    /// Throws, and leaves the open scene alone, when the new one cannot be read.
    static void Load(const std::string& name);
    /// Reads the scene in the next frame and opens it in a later one.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

private:
    friend class Application;

    static void Update();
    static void Open(std::string name, SceneObject& content);

    static inline std::string activeName;
    static inline bool anyOpen = false;
};
