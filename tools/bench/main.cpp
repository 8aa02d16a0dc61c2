#include <cstdio>
#include <fstream>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Benchmark.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace {

constexpr std::string_view usage =
    "Usage: wildmarch-bench OUTPUT.json [PART_OF_A_NAME]\n"
    "Runs the benchmarks whose names contain PART_OF_A_NAME (all of them without it), prints their figures and\n"
    "writes them to OUTPUT.json. Exits with 1 when a figure is over its limit.\n";

/// Prints a benchmark's figures and writes them to a file. False when one is over its limit.
bool Measure(const std::string& name, Benchmark::Function function, const std::filesystem::path& file) {
    nlohmann::ordered_json figures;
    bool withinLimits = true;
    for (const Figure& figure : function()) {
        const bool over = figure.limit && figure.value > *figure.limit;
        const std::string limit = figure.limit ? fmt::format("  (at most {})", *figure.limit) : "";
        fmt::print("{:<24}{:<28}{:>10.2f}{}{}\n", name, figure.name, figure.value, limit, over ? "  OVER" : "");
        figures[figure.name] = figure.value;
        withinLimits = withinLimits && !over;
    }
    Files::Write(file, figures.dump());
    return withinLimits;
}

bool InOwnProcess(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        bool succeeded = false;
        try {
            succeeded = work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(stdout);
        _exit(succeeded ? 0 : 1);
    }
    int status = -1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int count, char** arguments) try {
    // An option is never taken for the output file, so that asking for help writes nothing.
    const std::string_view first = count > 1 ? arguments[1] : "";
    const bool asksForHelp = count == 2 && (first == "--help" || first == "-h");
    if (count < 2 || count > 3 || first.starts_with('-')) {
        fmt::print(asksForHelp ? stdout : stderr, "{}", usage);
        return asksForHelp ? 0 : 2;
    }
    const TempFolder results;
    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    bool succeeded = true;
    for (const auto& [name, function] : Benchmark::All()) {
        if (count > 2 && name.find(arguments[2]) == name.npos) continue;
        succeeded &= InOwnProcess([&] { return Measure(name, function, results / name); });
        if (std::ifstream figures{results / name}) {
            figures >> report[name];
        } else {
            fmt::print(stderr, "{} gave no figures\n", name);
        }
    }
    Files::Write(std::filesystem::absolute(arguments[1]), report.dump(2) + "\n");
    return succeeded ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
