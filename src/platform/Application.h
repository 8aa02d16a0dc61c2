#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Event.h"

class RenderTexture;
struct Bitmap;

struct LaunchOptions {
    /// Empty for the user's own data folder.
    std::filesystem::path dataFolder;
    /// Empty for the address in the settings file.
    std::string serviceUrl;
    std::string firstScene = "Splash";
    /// Tools that show one template or scene go without the game's start-up.
    bool runStartupHooks = true;
};

/// One run of the game, from its start-up to its orderly end. A process has at most one in its life, because the game
/// keeps state in statics.
class Application {
public:
    /// True when the application loses the player's attention, false when it has it back.
    static inline Event<bool> onPause;
    /// Raised before anything is destroyed.
    static inline Event<> onQuit;

    /// Sets the platform up. Nothing of the game runs before `Start`.
    explicit Application(LaunchOptions options);
    Application(const Application&) = delete;
    ~Application();

    /// Runs the start-up hooks and opens the first scene, unless its name is empty.
    void Start();
    /// One frame, all but its drawing.
    void Step();
    /// Draws the frame into a texture of the screen's size, or into the window for null.
    static void Draw(RenderTexture* target = nullptr);
    /// Draws the frame and returns its pixels. It needs no window.
    static Bitmap Capture();

    /// Ends the run after this frame. A signal handler may call it.
    static void Quit();
    static bool IsQuitting();
    static void SetPaused(bool value);
    static bool IsPaused();

private:
    static void StepPhysics();

    LaunchOptions options;
    double launchedAt;
};
