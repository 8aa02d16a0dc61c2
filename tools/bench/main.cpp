/*
 * Runs the chosen benchmarks one after another, each in a forked child, and merges their figures
 * into one JSON report. A child prints its figures and writes them to a file named after the
 * benchmark in a temporary folder; the parent reads that file back, since what the child changes
 * in its own memory never reaches the parent. The child's exit status carries only success or
 * failure, so a benchmark over its limit still delivers its figures. The program exits with 2 for
 * wrong arguments, and with 1 when a child fails, a full run lacks a ship figure or an exception
 * reaches main.
 */
#include <cstdio>
#include <fstream>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Benchmark.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace {

constexpr std::string_view usage =
    "Usage: wildmarch-bench OUTPUT.json [PART_OF_A_NAME]\n"
    "Runs the benchmarks whose names contain PART_OF_A_NAME (all of them without it), each in a process of its own,\n"
    "prints a line for each figure and writes them all, under their keys, to OUTPUT.json. Exits with 1 when a figure\n"
    "is over its limit, or a figure that the game ships with could not be measured.\n"
    "\n"
    "What the figures that the game ships with measure:\n"
    "  first_frame_ms       from the start of a new process of the real game, on SDL's offscreen video with software\n"
    "                       OpenGL ES and no sound device, to the end of its first drawn frame, which the game marks\n"
    "                       with --time-first-frame; the middle one of five launches\n"
    "  crowd_sim_ms, crowd_sim_p99_ms\n"
    "                       a frame without drawing, mean and 99th percentile, of a stage with 200 live bears\n"
    "  crowd_physics_ratio  processor time of that fight per second of play over that of a bare Bullet world, stepped\n"
    "                       as the game steps it, with as many capsules crowding together on a ground plane\n"
    "  crowd_growth         processor time of a fight of 400 bears over one of 200\n"
    "  crowd_draw_calls     the draw calls of a frame of the fight of 200, the stage's HUD included\n"
    "  stage_frame_p99_ms, menu_frame_p99_ms\n"
    "                       whole frames, the step and its drawing at 1280x720 with software OpenGL ES read back, of\n"
    "                       an ordinary stage once its first drawing has read its pictures (stage_first_drawing_ms),\n"
    "                       and of the main menu with each of its windows open and its list\n"
    "                       scrolled, the slowest window's; the frames that open a window are menu_window_opening_ms\n"
    "  scene_load_ms        the slowest scene change on a late-game record, by the work of its steps beyond what a\n"
    "                       step cost before it, once the loading screen's fixed wait is over; scene_load_drawn_ms\n"
    "                       is the same of whole frames drawn with software OpenGL ES\n"
    "  save_ms              what saving a late-game record costs the main thread\n"
    "  peak_rss_mb          the most memory that the game held through the title, the menu and a boss stage\n"
    "  rss_growth_percent   how much the memory held grew over rounds of menu, stage and lodge, read in the menu:\n"
    "                       the least reading of the 5th to the 9th round against that of the 46th to the 50th,\n"
    "                       since a software device frees a deleted picture only some flushes later, which\n"
    "                       rss_readings_spread_mb shows;\n"
    "                       heap_growth_percent is the same of the heap's blocks in use\n"
    "All but first_frame_ms play the real game in the tests' harness, without a window, on a virtual clock; the memory\n"
    "figures draw every 15th frame, and wait for the device to finish it as showing it would, so that the pictures\n"
    "are on the device as they would be.\n";

/// The figures that the game ships with, in the order in which the report lists them.
constexpr std::string_view shipFigures[] = {
    "first_frame_ms",     "crowd_sim_ms",     "crowd_sim_p99_ms", "crowd_physics_ratio", "crowd_growth",
    "crowd_draw_calls",   "stage_frame_p99_ms", "menu_frame_p99_ms", "scene_load_ms",     "save_ms",
    "peak_rss_mb",        "rss_growth_percent"};

/// Prints a benchmark's figures and writes them to a file. False when one is over its limit, or the game failed the
/// benchmark on the way.
bool Measure(const std::string& name, Benchmark::Function function, const std::filesystem::path& file) {
    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    bool withinLimits = true;
    for (const Figure& figure : function()) {
        // The limit itself still passes, and a figure without a limit is never over. The
        // comparison uses the unrounded value: 5.004 against a limit of 5 prints as 5.00 and OVER.
        const bool over = figure.limit && figure.value > *figure.limit;
        const std::string limit =
            figure.limit ? fmt::format("  at most {:<6} {}", *figure.limit, over ? "OVER" : "met") : "";
        // The first three columns have the widths that main uses for its "not measured" lines, so
        // that both line up.
        fmt::print("{:<20}{:<28}{:>10.2f}{}\n", name, figure.key, figure.value, limit);
        figures[figure.key] = figure.value;
        withinLimits = withinLimits && !over;
    }
    // The harness that plays the game reports a wrong step as a failure rather than throwing.
    const bool played = !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    if (!played) fmt::print(stderr, "{} failed on its way through the game\n", name);
    // Written whatever the verdict, so that the parent can report figures that are over their
    // limits too.
    Files::Write(file, figures.dump());
    return withinLimits && played;
}

// Runs the work in a forked child and reduces its outcome to a bool. Work that returns false or
// throws a standard exception ends the child with 1, and a crash ends it with a signal, so one
// broken benchmark does not stop those after it. Each child starts from the parent's state,
// without what an earlier benchmark left in memory.
bool InOwnProcess(const std::function<bool()>& work) {
    // Text still in the buffers would be copied into the child by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        bool succeeded = false;
        try {
            succeeded = work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(nullptr);
        // The child must not return into main's loop, nor run the exit handlers and static
        // destructors it shares with the parent. Since _exit does not flush the streams either,
        // that is done just before.
        _exit(succeeded ? 0 : 1);
    }
    int status = -1;
    // A failed fork gives -1 and counts as failure. The raw status is 0 only for a normal exit
    // with code 0: an exit with 1 gives 256 on Linux, and a signal leaves its number in the low
    // bits.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// The ship figures first, in their order, then the others in the order that they came.
nlohmann::ordered_json InReportOrder(const nlohmann::ordered_json& figures) {
    // An ordered_json keeps its keys as they were inserted, where a plain json object would sort
    // them by name.
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    for (const std::string_view key : shipFigures) {
        // Reading a missing key from a const object is undefined, hence the test first. Ship
        // figures that were not measured are simply left out of the report.
        if (figures.contains(key)) report[std::string(key)] = figures[std::string(key)];
    }
    for (const auto& [key, value] : figures.items()) {
        if (!report.contains(key)) report[key] = value;
    }
    return report;
}

}  // namespace

// The try covers the whole body, so the locals are already destroyed when the handler at the end
// prints the message.
int main(int count, char** arguments) try {
    // An option is never taken for the output file, so that asking for help writes nothing.
    const std::string_view first = count > 1 ? arguments[1] : "";
    // Help counts as asked for only when it is the sole argument: "--help crowd" prints the usage
    // to stderr and exits with 2.
    const bool asksForHelp = count == 2 && (first == "--help" || first == "-h");
    if (count < 2 || count > 3 || first.starts_with('-')) {
        fmt::print(asksForHelp ? stdout : stderr, "{}", usage);
        return asksForHelp ? 0 : 2;
    }
    const bool all = count == 2;
    const TempFolder results;
    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    bool succeeded = true;
    for (const auto& benchmark : Benchmark::All()) {
        const std::string& name = benchmark.first;
        // A case-sensitive search anywhere in the name. Skipped benchmarks affect neither the
        // report nor the exit code.
        if (!all && name.find(arguments[2]) == name.npos) continue;
        // Unlike &&, &= evaluates its right side even after a failure, so the remaining benchmarks
        // still run.
        succeeded &= InOwnProcess([&] { return Measure(name, benchmark.second, results / name); });
        // Stays null when the child died before writing its file; a null value counts as empty and
        // has no items, so the loop below then adds nothing.
        nlohmann::ordered_json measured;
        if (std::ifstream file{results / name}) file >> measured;
        if (measured.empty()) fmt::print(stderr, "{} gave no figures\n", name);
        for (const auto& [key, value] : measured.items()) {
            // All benchmarks share one set of keys. A repeated key ends the run before the report
            // is written, rather than letting one figure replace another.
            if (figures.contains(key)) throw std::logic_error(fmt::format("{} measures {} a second time", name, key));
            figures[key] = value;
        }
    }
    for (const std::string_view key : shipFigures) {
        // A run narrowed to part of a name is expected to lack ship figures, so only a full run
        // fails for them.
        if (all && !figures.contains(key)) {
            fmt::print("{:<20}{:<28}{:>10}\n", "", key, "not measured");
            succeeded = false;
        }
    }
    // Reached after failures as well, so the report holds the figures behind an exit code of 1.
    Files::Write(std::filesystem::absolute(arguments[1]), InReportOrder(figures).dump(2) + "\n");
    return succeeded ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
