#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Application.h"
#include "platform/core/ManualClock.h"
#include "support/TempFolder.h"

class Game;

/// A device with the game on it: a fresh data folder, a clock and a seed, which last from one launch to the next.
class Install {
public:
    /// A Wednesday in the middle of a month, hours away from the change of the game's day.
    static DateTime DefaultDate();

    explicit Install(DateTime utcNow = DefaultDate(), int seed = 1);
    Install(const Install&) = delete;
    ~Install();

    /// Starts the game in a process of its own, as a relaunch must, lets `play` drive it and quits it in order. What
    /// `play` changes in the test's variables is lost with that process: use `Note`. False when anything in it failed.
    bool Launch(const std::function<void(Game&)>& play, LaunchOptions options = {});
    /// Runs `work` in a process of its own, for a launch that needs preparing: `Game game(install);` starts the game.
    static bool InOwnProcess(const std::function<void()>& work);

    /// Carries a text from one launch to the next, or back to the test.
    void Note(const std::string& key, const std::string& text) const;
    std::string Noted(const std::string& key) const;

    std::filesystem::path DataPath() const { return folder / "data"; }
    /// Holds the assets that a test writes for itself.
    std::filesystem::path AssetPath() const { return folder / "assets"; }
    ManualClock& DeviceClock() const { return *clock; }
    int Seed() const { return seed; }

private:
    TempFolder folder;
    /// In memory that the launches share.
    ManualClock* clock;
    int seed;
};
