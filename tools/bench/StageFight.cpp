#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numeric>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BareCrowd.h"
#include "bench/Benchmark.h"
#include "data/hub/DataStorage.h"
#include "platform/assets/Assets.h"
#include "platform/core/Random.h"
#include "platform/render/Batcher.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "stages/run/GameController.h"
#include "stages/run/StageData.h"
#include "stages/run/StageSpawner.h"
#include "support/ToolRun.h"

namespace {

constexpr int frames = 300;
/// Pairs of fights that the scaling takes the middle ratio of, since a burst of other work on the machine may fall on
/// either of a pair: five, so that two such bursts leave it as it is.
constexpr int scalingRounds = 5;

struct FrameTimes {
    double mean = 0;
    double p99 = 0;
    /// The processor time of this thread alone, which the rest of the machine's work does not lengthen.
    double processorMean = 0;
};

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// The stage scene on a row without spawn points of its own, and `count` live bears around the hero.
void OpenFight(ToolRun& run, int count) {
    while (!DataStorage::HasLoaded()) run.Step();
    auto row = std::make_shared<StageData>();
    row->id = "9-1";
    row->enemyCount = 0;
    row->baseHealth = 100000;
    row->baseDamage = 0;
    row->segmentPercents = {1};
    row->segmentCrates = {0};
    StageSpawner::stageData = row;
    DataStorage::lastScene = "Character Select";
    Scenes::Load("Main");
    run.Run(0.5);
    Random random(3);
    const Ref<SceneObject> bear = Assets::Load<SceneObject>("templates/enemies/brown_bear");
    for (int index = 0; index < count; ++index)
        Spawn(bear, Vec3(random.Range(-6.f, 30.f), 0, random.Range(-3.f, 2.f)), {}, GameController::instance->scaler);
    run.Run(1);
}

/// The simulation of each frame, everything but drawing; a function of its own, which a profiler can count alone.
[[gnu::noinline]] FrameTimes Simulate(ToolRun& run) {
    std::vector<double> times;
    const double processorStart = ThreadMilliseconds();
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        run.Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double processorMean = (ThreadMilliseconds() - processorStart) / frames;
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::ranges::sort(times);
    return {mean, times[static_cast<size_t>(std::ceil(0.99 * static_cast<double>(times.size()))) - 1], processorMean};
}

FrameTimes Fight(int count, int* drawCalls) {
    ToolRun run(true);
    OpenFight(run, count);
    if (GameController::Units(Alliance::enemy).size() != static_cast<size_t>(count))
        throw std::runtime_error("The bears did not all come");
    const FrameTimes times = Simulate(run);
    if (GameController::Units(Alliance::enemy).size() != static_cast<size_t>(count))
        throw std::runtime_error("Bears fell while the fight was measured");
    if (drawCalls) {
        RenderTexture screen(Screen::Size().x, Screen::Size().y);
        const int before = Batcher::Instance().DrawCalls();
        Application::Draw(&screen);
        *drawCalls = Batcher::Instance().DrawCalls() - before;
    }
    return times;
}

/// The mean processor time of a fight in a child process, since the game runs once in a process.
double MeanInOwnProcess(int count) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("No pipe for the fight");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        double mean = -1;
        try {
            mean = Fight(count, nullptr).processorMean;
        } catch (const std::exception&) {
        }
        const bool sent = write(channel[1], &mean, sizeof mean) == sizeof mean;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    double mean = -1;
    const bool heard = read(channel[0], &mean, sizeof mean) == sizeof mean;
    close(channel[0]);
    int status = -1;
    waitpid(child, &status, 0);
    if (!heard || mean <= 0) throw std::runtime_error(fmt::format("The fight of {} bears failed", count));
    return mean;
}

}  // namespace

/// A stage with a crowd of live bears walking at the hero and swiping at her.
BENCHMARK(StageFight200) {
    int drawCalls = 0;
    const FrameTimes times = Fight(200, &drawCalls);
    // The bears and the hero, each a capsule of the fight's physics.
    const double bare = BareCrowdMillisecondsPerSecond(200 + 1);
    return {{"crowd_sim_ms", times.mean, 2},
            {"crowd_sim_p99_ms", times.p99, 4},
            {"crowd_physics_ratio", times.processorMean / ToolRun::frameSeconds / bare, 4},
            {"crowd_bare_physics_ms_per_s", bare},
            {"crowd_draw_calls", static_cast<double>(drawCalls), 40}};
}

BENCHMARK(StageFight400) {
    const FrameTimes times = Fight(400, nullptr);
    return {{"crowd_400_sim_ms", times.mean}, {"crowd_400_sim_p99_ms", times.p99}};
}

/// What a crowd twice as large costs beside the first in processor time, each pair measured back to back so that both
/// meet the same machine.
BENCHMARK(StageFightScaling) {
    std::vector<double> ratios;
    for (int round = 0; round < scalingRounds; ++round) {
        const double smaller = MeanInOwnProcess(200);
        const double larger = MeanInOwnProcess(400);
        ratios.push_back(larger / smaller);
    }
    std::ranges::sort(ratios);
    return {{"crowd_growth", ratios[ratios.size() / 2], 2.3}};
}
