#include <fmt/format.h>

#include "app/navigation/UIFunctions.h"
#include "bench/Benchmark.h"
#include "bench/Played.h"
#include "platform/Application.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

constexpr double frameBudget = 16.7;
constexpr size_t stageFrames = 360;
/// Long enough for a stage's first drawing to have read the pictures that it shows.
constexpr double readingSeconds = 0.5;
/// The doors of the main menu's windows, of which the fullest is the one that the figure is taken of.
constexpr const char* windowDoors[] = {"Inventory", "Equipment", "Cards",   "Gacha",      "Talents",
                                       "Bond",      "Quests",    "Pass",    "Muffin Shop"};
constexpr size_t windowFrames = 180;
/// Long enough for a window to slide in.
constexpr double openingSeconds = 1;
/// Frames before a scene change whose middle time is what any frame costs.
constexpr size_t calmCount = 30;
/// Frames after a scene change that still count as part of it.
constexpr int settlingFrames = 10;

/// Into the main menu of a late-game record at the bench's screen size, with what greets the player closed.
void ReachLateGameMenu(Game& game) {
    if (Screen::Size() != Vec2(1280, 720)) throw std::runtime_error("The screen is not 1280x720");
    Journeys::ReachMenuQuietly(game);
}

std::string KeyOf(std::string name) {
    std::ranges::replace(name, ' ', '_');
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

/// A scene change's frames, told apart from the others.
struct Change {
    std::string scene;
    /// Each frame's step, and its step and drawing together.
    std::vector<double> steps;
    std::vector<double> frames;
    /// What a frame cost just before it, in the same two ways.
    double calmStep = 0;
    double calmFrame = 0;

    /// The work of the frames after the loading screen's fixed wait, beyond what any frame costs.
    static double Work(const std::vector<double>& times, double calm) {
        const auto waited = static_cast<size_t>(std::lround(UIFunctions::coverSeconds * Game::framesPerSecond));
        double work = 0;
        for (size_t frame = waited; frame < times.size(); ++frame) work += std::max(times[frame] - calm, 0.0);
        return work;
    }
    double StepWork() const { return Work(steps, calmStep); }
    double FrameWork() const { return Work(frames, calmFrame); }
};

/// The middle of the last few times, or none.
double Recent(const std::vector<double>& times) {
    const auto recent = static_cast<ptrdiff_t>(std::min(times.size(), calmCount));
    return recent ? Percentile({times.end() - recent, times.end()}, 0.5) : 0;
}

}  // namespace

/// Whole frames of an ordinary stage, the hero fighting her way on.
BENCHMARK(StageFrames) {
    Install install;
    MakeLateGame(install);
    UseBenchScreen();
    Game game(install);
    ReachLateGameMenu(game);
    StartOrdinaryStage(game);
    // The stage's pictures are read as it is first drawn, which is part of its loading rather than of its frames.
    double firstDrawing = 0;
    {
        const FrameTimer first(game, true);
        game.Run(readingSeconds);
        firstDrawing = first.Times().front();
    }
    const FrameTimer timer(game, true);
    game.RunUntil("the frames of the fight", [&] {
        Journeys::FightOn(game);
        return timer.Times().size() >= stageFrames;
    }, 60);
    return {{"stage_frame_p99_ms", Percentile(timer.Times(), 0.99), frameBudget},
            {"stage_frame_mean_ms", Mean(timer.Times())},
            {"stage_frame_slowest_ms", Percentile(timer.Times(), 1)},
            {"stage_step_p99_ms", Percentile(timer.StepTimes(), 0.99)},
            {"stage_first_drawing_ms", firstDrawing}};
}

/// Whole frames of the main menu with each of its windows open in turn, its list scrolled up and down, the figure
/// of the slowest. The frames that open a window are a figure of their own.
BENCHMARK(MenuFrames) {
    Install install;
    MakeLateGame(install);
    UseBenchScreen();
    Game game(install);
    ReachLateGameMenu(game);
    std::vector<Figure> figures;
    double slowest = 0;
    double slowestOpening = 0;
    std::string fullest;
    std::string slowestToOpen;
    {
        // The menu's own pictures are read as it is first drawn, which is no window's opening.
        const FrameTimer menu(game, true);
        game.Run(0.5);
    }
    for (const char* door : windowDoors) {
        if (!game.CanTap(door)) throw std::runtime_error(fmt::format("The menu has no door \"{}\"", door));
        double p99 = 0;
        double opening = 0;
        {
            FrameTimer timer(game, true);
            game.Tap(door);
            game.Run(openingSeconds);
            opening = *std::ranges::max_element(timer.Times());
            timer.Clear();
            while (timer.Times().size() < windowFrames) {
                if (game.CanTap("Grid")) {
                    game.Drag("Grid", {0, 300}, 0.4);
                    game.Drag("Grid", {0, -300}, 0.4);
                }
                game.Run(0.5);
            }
            p99 = Percentile(timer.Times(), 0.99);
        }
        figures.push_back({fmt::format("menu_{}_frame_p99_ms", KeyOf(door)), p99});
        figures.push_back({fmt::format("menu_{}_opening_ms", KeyOf(door)), opening});
        if (p99 > slowest) slowest = p99, fullest = door;
        if (opening > slowestOpening) slowestOpening = opening, slowestToOpen = door;
        game.PressBack();
        game.Run(1);
        Journeys::CloseFirstSights(game);
    }
    fmt::print("The fullest window, by its frames, is that of \"{}\"; the slowest to open that of \"{}\"\n", fullest,
               slowestToOpen);
    figures.insert(figures.begin(), {{"menu_frame_p99_ms", slowest, frameBudget},
                                     {"menu_window_opening_ms", slowestOpening}});
    return figures;
}

/// Each scene change on a way from the splash through the menu, a stage, the lodge and the roguelike, and the frames
/// that follow it: the work of its steps beyond what a step cost before it, once the loading screen's fixed wait is
/// over. The same of its whole frames, drawn with software OpenGL ES, which reads the new scene's pictures, is a
/// figure of its own.
BENCHMARK(SceneLoads) {
    Install install;
    MakeLateGame(install);
    UseBenchScreen();
    Game game(install);
    std::vector<double> calmSteps;
    std::vector<double> calmFrames;
    std::vector<Change> changes;
    // The frames after a change in which the new scene may still read what it shows.
    int settling = 0;
    RenderTexture screen(1280, 720);
    game.eachFrame = [&](const std::function<void()>& step) {
        const bool before = UIFunctions::IsLoading();
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto stepped = std::chrono::steady_clock::now();
        // A scene's pictures are read as it is first drawn.
        Application::Draw(&screen);
        screen.Pixels();
        const auto drawn = std::chrono::steady_clock::now();
        const double stepTime = std::chrono::duration<double, std::milli>(stepped - start).count();
        const double frameTime = std::chrono::duration<double, std::milli>(drawn - start).count();
        const bool loading = before || UIFunctions::IsLoading();
        if (loading && settling == 0) {
            changes.push_back({.calmStep = Recent(calmSteps), .calmFrame = Recent(calmFrames)});
        }
        if (loading) settling = settlingFrames;
        if (settling > 0) {
            changes.back().steps.push_back(stepTime);
            changes.back().frames.push_back(frameTime);
            changes.back().scene = Scenes::ActiveName();
            if (!loading) --settling;
        } else {
            calmSteps.push_back(stepTime);
            calmFrames.push_back(frameTime);
        }
    };
    ReachLateGameMenu(game);
    StartOrdinaryStage(game);
    game.Run(2);
    Journeys::LeaveStage(game);
    Journeys::AwaitScene(game, "Character Select");
    Journeys::CloseFirstSights(game);
    Journeys::VisitLodge(game);
    game.Tap("Right Dock/Roguelike");
    Journeys::AwaitScene(game, "Roguelike");
    game.eachFrame = nullptr;

    std::vector<Figure> figures;
    std::map<std::string, std::pair<double, double>> byScene;
    for (const Change& change : changes) {
        fmt::print("Into {}: {} frames, {:.1f} ms of steps beyond {:.2f} ms each, {:.1f} ms drawn too\n", change.scene,
                   change.frames.size(), change.StepWork(), change.calmStep, change.FrameWork());
        auto& [steps, frames] = byScene[change.scene];
        steps = std::max(steps, change.StepWork());
        frames = std::max(frames, change.FrameWork());
    }
    double slowest = 0;
    double slowestDrawn = 0;
    for (const auto& [scene, work] : byScene) {
        figures.push_back({fmt::format("scene_load_{}_ms", KeyOf(scene)), work.first});
        figures.push_back({fmt::format("scene_load_{}_drawn_ms", KeyOf(scene)), work.second});
        slowest = std::max(slowest, work.first);
        slowestDrawn = std::max(slowestDrawn, work.second);
    }
    figures.insert(figures.begin(), {"scene_load_drawn_ms", slowestDrawn});
    figures.insert(figures.begin(), {"scene_load_ms", slowest, 300});
    return figures;
}
