#include <fstream>

#include <malloc.h>

#include "bench/Benchmark.h"
#include "bench/Played.h"
#include "data/hub/DataStorage.h"
#include "platform/Application.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "progression/characters/CharacterSelect.h"
#include "support/BossFight.h"
#include "support/Game.h"
#include "support/Journeys.h"

namespace {

/// Frames apart that are drawn, so that what the device holds is there as it would be, at little cost of time.
constexpr int framesPerDrawing = 15;
constexpr int rounds = 50;
constexpr int firstCountedRound = 5;
/// The rounds at each end whose least reading counts. A software device frees its copy of a deleted picture only some
/// flushes of its work later, so a reading may hold a page or two of the scene before; what stays held from one round
/// to the next shows in the least of a few.
constexpr int roundsAtAnEnd = 5;

/// A field of /proc/self/status, in megabytes.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("The process's status has no " + field);
}

/// What the pictures on the graphics device take there.
double TextureMegabytes() {
    return static_cast<double>(Texture::BytesOnDevice()) / (1024 * 1024);
}

/// What the heap holds in blocks that are in use, in megabytes: the game's own objects and the renderer's.
double HeapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double Least(const std::vector<double>& values) {
    return *std::ranges::min_element(values);
}

/// Draws every few frames of the game, and hands each drawn frame over as showing it would.
class Drawing {
public:
    explicit Drawing(Game& game)
        : game(game), screen(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y)) {
        game.eachFrame = [this](const std::function<void()>& step) {
            step();
            if (++frames % framesPerDrawing != 0) return;
            Application::Draw(&screen);
            // The window's swap ends the frame's work on the device; without it the software renderer gathers the
            // frames, and every picture that they drew, into one ever larger batch.
            GraphicsDevice::Finish();
        };
    }
    Drawing(const Drawing&) = delete;
    ~Drawing() { game.eachFrame = nullptr; }

private:
    Game& game;
    RenderTexture screen;
    int frames = 0;
};

void QuitStage(Game& game) {
    Journeys::LeaveStage(game);
    Journeys::AwaitScene(game, "Character Select");
    Journeys::CloseFirstSights(game);
}

}  // namespace

/// The most memory that the game held from its start through the title and the menu into the first chapter's boss,
/// fought for a while.
BENCHMARK(PeakMemory) {
    Install install;
    if (!install.Launch([](Game& game) {
            Journeys::ReachMenu(game);
            BossFight::ReachTheGreatBear(*DataStorage::currentData);
            CharacterSelect::SelectedCharacterProgress().level = 80;
            DataStorage::Save();
        })) {
        throw std::runtime_error("The record for the boss could not be made");
    }
    UseBenchScreen();
    Game game(install);
    const Drawing drawing(game);
    Journeys::ReachMenuQuietly(game);
    Journeys::EnterStoryStage(game, "1-15");
    game.RunUntil("the great bear", [&] {
        BossFight::Engage(game);
        return bool(BossFight::Davivezov());
    }, 900);
    for (int fight = 0; fight < 20 && BossFight::Davivezov(); ++fight) BossFight::Engage(game);
    return {{"peak_rss_mb", StatusMegabytes("VmHWM"), 350},
            {"boss_stage_rss_mb", StatusMegabytes("VmRSS")},
            {"boss_stage_heap_mb", HeapInUseMegabytes()},
            {"boss_stage_textures_mb", TextureMegabytes()}};
}

/// How the memory that the game holds grows over rounds of the menu, an ordinary stage fought for a while and the
/// lodge, taken in the menu at the end of each round: the least reading of the 5th to the 9th round against that of
/// the last five.
BENCHMARK(MemoryGrowth) {
    Install install;
    MakeLateGame(install);
    UseBenchScreen();
    Game game(install);
    const Drawing drawing(game);
    Journeys::ReachMenuQuietly(game);
    struct Readings {
        std::vector<double> rss, heap, textures;
    } early, late;
    for (int round = 1; round <= rounds; ++round) {
        Journeys::EnterStoryStage(game, "1-3");
        for (int fight = 0; fight < 4; ++fight) Journeys::FightOn(game);
        QuitStage(game);
        Journeys::VisitLodge(game);
        game.Run(1);
        Readings* const end = round >= firstCountedRound && round < firstCountedRound + roundsAtAnEnd ? &early
                              : round > rounds - roundsAtAnEnd                                           ? &late
                                                                                                         : nullptr;
        if (!end) continue;
        end->rss.push_back(StatusMegabytes("VmRSS"));
        end->heap.push_back(HeapInUseMegabytes());
        end->textures.push_back(TextureMegabytes());
    }
    const auto growth = [](const std::vector<double>& from, const std::vector<double>& to) {
        return (Least(to) - Least(from)) / Least(from) * 100;
    };
    return {{"rss_growth_percent", growth(early.rss, late.rss), 3},
            {"rss_after_50_rounds_mb", Least(late.rss)},
            {"rss_readings_spread_mb", *std::ranges::max_element(late.rss) - Least(late.rss)},
            {"heap_growth_percent", growth(early.heap, late.heap)},
            {"heap_after_50_rounds_mb", Least(late.heap)},
            {"texture_growth_percent", growth(early.textures, late.textures)},
            {"textures_after_50_rounds_mb", Least(late.textures)}};
}
