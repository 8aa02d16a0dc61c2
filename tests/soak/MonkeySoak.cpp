#include <atomic>
#include <cstring>

#include "platform/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/Scenes.h"
#include "soak/Monkey.h"
#include "soak/SoakSupport.h"
#include "support/FullDisk.h"
#include "support/Game.h"
#include "support/Walk.h"

namespace {

/// The game's scenes, for telling which the monkey got into.
constexpr std::array scenes = {"Splash", "Start", "Dialogue", "Main", "Character Select", "Lodge", "Shop", "Roguelike"};

struct MonkeyProgress {
    std::atomic<long> steps = 0;
    /// A bit for each of `scenes`.
    std::atomic<unsigned> scenesSeen = 0;
    std::atomic<int> quits = 0;
    std::atomic<int> menuChecks = 0;
    std::atomic<int> launchesOnAFullDisk = 0;
};

constexpr int mostFailedLaunches = 3;
/// Every this many launches plays on a full disk, once it is in the main menu.
constexpr int launchesToAFullDisk = 3;

/// Fails the test once for each exception of a new text, with the monkey's last steps.
class ExceptionWatch {
public:
    explicit ExceptionWatch(const Monkey& monkey) {
        listener = Log::Listen([this, &monkey](const LogLine& line) {
            if (line.level != LogLevel::exception || !seen.insert(line.message).second) return;
            ADD_FAILURE() << "Exception: " << line.message << "\n" << line.stack << "after:\n" << monkey.Recent();
        });
    }
    ExceptionWatch(const ExceptionWatch&) = delete;
    ~ExceptionWatch() { Log::Unlisten(listener); }

private:
    std::set<std::string> seen;
    int listener;
};

}  // namespace

// Random taps, drags, back presses and waits over a new or a late-game save, with the clocks jumping and the service
// misbehaving, in launches of a few thousand steps. Nothing may throw, and the main menu must be within a player's
// reach at the start of each launch, every few hundred steps and at its end; under the sanitizers nothing may crash.
// Every third launch plays on a full disk.
TEST(Soak, AMonkeyBreaksNothingAndTheMainMenuIsAlwaysWithinReach) {
    const long steps = Soak::Setting("MONKEY_STEPS", 100'000);
    const long stepsALaunch = Soak::Setting("MONKEY_STEPS_A_LAUNCH", 2000);
    const long checkEvery = Soak::Setting("MONKEY_CHECK_EVERY", 400);
    const char* save = std::getenv("WILDMARCH_SOAK_SAVE");
    const bool late = save && std::string(save) == "late";
    Install install(Install::DefaultDate(), Soak::Seed());
    if (late) Walk::MakeLateGameSave(install, "English");
    FullDisk::Register();

    SharedWithChildren<MonkeyProgress> progress;
    int failedLaunches = 0;
    for (int launch = 0; progress->steps < steps && failedLaunches < mostFailedLaunches; ++launch) {
        const bool succeeded = install.Launch([&](Game& game) {
            game.errors.Allow("");  // A misbehaving service and jumping clocks give error lines; they must not throw.
            Monkey monkey(game, Soak::Seed() * 10'007 + launch);
            const ExceptionWatch exceptions(monkey);
            const auto expectMenu = [&] {
                const std::string stuck = monkey.ReturnToMenu();
                ++progress->menuChecks;
                EXPECT_EQ(stuck, "") << "in launch " << launch << " after:\n" << monkey.Recent();
                return stuck.empty();
            };
            if (!expectMenu()) return;
            const bool onAFullDisk = launch % launchesToAFullDisk == launchesToAFullDisk - 1;
            if (onAFullDisk) {
                FullDisk::Limit(0);
                ++progress->launchesOnAFullDisk;
            }
            for (long step = 0; step < stepsALaunch && progress->steps < steps; ++step) {
                monkey.Act();
                ++progress->steps;
                const auto scene = std::ranges::find(scenes, Scenes::ActiveName());
                if (scene != scenes.end()) progress->scenesSeen |= 1u << (scene - scenes.begin());
                if (Application::IsQuitting()) {
                    ++progress->quits;
                    return;
                }
                if ((step + 1) % checkEvery == 0 && !expectMenu()) return;
            }
            expectMenu();
        });
        failedLaunches += !succeeded;
    }
    std::vector<std::string> seen;
    for (size_t scene = 0; scene < scenes.size(); ++scene) {
        if (progress->scenesSeen & (1u << scene)) seen.emplace_back(scenes[scene]);
    }
    std::printf(
        "%ld steps over a %s save, %d quits by the monkey, %d returns to the menu, %d launches on a full disk, "
        "in scenes %s\n",
        progress->steps.load(), late ? "late-game" : "new", progress->quits.load(), progress->menuChecks.load(),
        progress->launchesOnAFullDisk.load(), Text::Join(seen, ", ").c_str());
}
