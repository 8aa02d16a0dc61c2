#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "LocalService.h"
#include "platform/assets/Assets.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/World.h"
#include "support/ErrorWatch.h"
#include "support/Hands.h"
#include "support/Install.h"

/// The real game without a window, on a virtual clock, stepped by the test as fast as it goes. A process can hold one
/// in its life, so run tests through ctest, and relaunch with `Install::Launch`.
class Game final : public Hands {
public:
    static constexpr int framesPerSecond = 60;

    /// The platform alone: no start-up hooks and no scene.
    static LaunchOptions Bare() { return {.firstScene = "", .runStartupHooks = false}; }

    /// The start-up hooks, which then start the data hub, and no scene.
    static LaunchOptions NoScene() { return {.firstScene = ""}; }

    /// On an install of its own.
    explicit Game(LaunchOptions options = {});
    explicit Game(Install& install, LaunchOptions options = {});
    ~Game();

    void Step(int frames = 1) override;
    /// Plays for this many real seconds.
    void Run(double seconds);
    /// Plays until `condition` holds; throws, naming `what`, when `limit` real seconds pass first.
    void RunUntil(const std::string& what, const std::function<bool()>& condition, double limit = 30);
    /// Plays until the data hub, which something must have started, has loaded the save and finished its start.
    void AwaitData();
    /// Lets time pass on the device's clocks without a frame, as when the phone lies in a pocket.
    void SkipTime(TimeSpan span);
    /// Ends the run in order, as closing the window does.
    void Quit();
    /// The frames stepped since the launch.
    int64_t Frames() const { return frames; }

    /// Draws the present frame, which nothing else does, and returns it. When $WILDMARCH_SCREENSHOTS names a folder,
    /// the picture is also written there as `name`.png.
    Bitmap Screenshot(const std::string& name);
    /// Draws `frames` frames, `secondsApart` of play between them, cut to `area` (left, top, width and height in
    /// pixels; the whole frame when empty), and lays them side by side, written as Screenshot does.
    Bitmap ScreenshotStrip(const std::string& name, int frames, double secondsApart, glm::ivec4 area = {});

    /// Adds a file such as "templates/Probe.xml" to this install's assets.
    void WriteAsset(const std::string& name, const std::string& content);
    /// Spawns the template that `xml` is the text of, under the name that it gives.
    Ref<SceneObject> SpawnXml(const std::string& xml, Ref<SceneObject> parent = nullptr);

    /// The service inside the game (include "service/Service.h"). No request reaches it before the first step.
    Service& GetService() const { return service.value().Get(); }
    Install& GetInstall() const { return install; }

    ErrorWatch errors;
    /// When set, runs each frame in place of its bare step, which it is handed: a benchmark times the frame and draws
    /// it, as the window would.
    std::function<void(const std::function<void()>& step)> eachFrame;

protected:
    /// Closes a sign-in calendar that has shown itself over the menu in front of the target.
    bool ClearWay(SceneObject& covered) override;

private:
    void Start(LaunchOptions options);
    void AwaitAnswers();

    std::unique_ptr<Install> ownInstall;
    Install& install;
    std::optional<Application> application;
    std::optional<LocalService> service;
    int64_t frames = 0;
    int writtenTemplates = 0;
};

/// A test of the platform alone.
class BareGameTest : public testing::Test {
protected:
    Game game{Game::Bare()};
};

/// A test with the data hub running on a new player's record, and no scene.
class HubTest : public testing::Test {
protected:
    HubTest() { game.AwaitData(); }

    Game game{Game::NoScene()};
};
