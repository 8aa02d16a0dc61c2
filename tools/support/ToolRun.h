#pragma once

#include <optional>

#include "platform/Application.h"
#include "platform/core/ManualClock.h"
#include "support/TempFolder.h"

/// The game without a window, in a throw-away data folder and on a clock that moves a sixtieth of a second a frame.
class ToolRun {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    /// Without a scene, and without the game's start-up unless asked.
    explicit ToolRun(bool runStartupHooks = false) {
        Clock::Use(clock);
        application.emplace(
            LaunchOptions{.dataFolder = dataFolder.Path(), .firstScene = "", .runStartupHooks = runStartupHooks});
        application->Start();
    }

    void Step(double seconds = frameSeconds) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
        application->Step();
    }

    void Run(double seconds) {
        for (; seconds > 0; seconds -= frameSeconds) Step(std::min(seconds, frameSeconds));
    }

private:
    TempFolder dataFolder;
    ManualClock clock{Clock::System().UtcNow()};
    std::optional<Application> application;
};
