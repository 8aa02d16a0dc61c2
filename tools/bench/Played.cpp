/*
 * Times a game's frames through its `eachFrame` hook, and holds the setup and statistics that
 * benchmarks share. A `FrameTimer` fills two lists while it lives; `Percentile` and `Mean` turn
 * such lists into figures and throw on an empty one.
 */
#include "bench/Played.h"

#include <chrono>
#include <cmath>
#include <numeric>

#include "platform/Application.h"
#include "platform/render/Screen.h"
#include "support/Game.h"
#include "support/Journeys.h"
#include "support/Walk.h"

namespace {

/// A stage of the first chapter's middle, with the chapter's ordinary bears and no boss.
constexpr const char* ordinaryStage = "3";

}  // namespace

FrameTimer::FrameTimer(Game& game, bool draws)
    : game(game), screen(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y)) {
    // The game has one hook, so timers on the same game must not overlap: a second replaces the
    // first, and the end of either unhooks both.
    game.eachFrame = [this, draws](const std::function<void()>& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        stepTimes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (draws) {
            Application::Draw(&screen);
            // Reading the picture back waits for the device, as showing it would.
            screen.Pixels();
        }
        // Counted from the same start as the step, so a frame's time includes its step's.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
}

FrameTimer::~FrameTimer() {
    game.eachFrame = nullptr;
}

// Takes the nearest rank in a sorted copy: 360 times at 0.99 give ceil(356.4) = 357, so index 356.
// The clamp lets a share of 0 give the least time.
double Percentile(std::vector<double> times, double share) {
    if (times.empty()) throw std::runtime_error("No frames were timed");
    std::ranges::sort(times);
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(times.size())));
    return times[std::clamp<size_t>(rank, 1, times.size()) - 1];
}

double Mean(const std::vector<double>& times) {
    if (times.empty()) throw std::runtime_error("No frames were timed");
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

void UseBenchScreen() {
    Screen::SetSize({1280, 720});
}

void MakeLateGame(Install& install) {
    Walk::MakeLateGameSave(install, "English");
}

void StartOrdinaryStage(Game& game) {
    Journeys::EnterStoryStage(game, fmt::format("1-{}", ordinaryStage));
}
