#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "bench/Benchmark.h"
#include "platform/assets/AssetFiles.h"
#include "support/TempFolder.h"

namespace {

constexpr int launches = 5;
/// How long a launch may take to show its first frame before it counts as failed.
constexpr int patienceMilliseconds = 30'000;

double MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Reads what the game prints until the line that marks its first frame, or gives up after the patience.
std::string AwaitMark(int output) {
    std::string printed;
    const double giveUpAt = MonotonicMilliseconds() + patienceMilliseconds;
    for (;;) {
        const size_t mark = printed.find("first frame ");
        if (mark != printed.npos && printed.find('\n', mark) != printed.npos) return printed.substr(mark + 12);
        pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
        const int left = static_cast<int>(giveUpAt - MonotonicMilliseconds());
        if (left <= 0 || poll(&waiting, 1, left) <= 0) throw std::runtime_error("The game showed no first frame");
        char buffer[4096];
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count <= 0) throw std::runtime_error("The game ended before its first frame: " + printed);
        printed.append(buffer, static_cast<size_t>(count));
    }
}

/// A new process of the game on a new data folder, from its start to its first frame shown, in milliseconds.
double Launch() {
    const TempFolder data;
    const std::string program = AssetFiles::ProgramFolder() / "wildmarch";
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("No pipe for the game");
    const double start = MonotonicMilliseconds();
    const pid_t game = fork();
    if (game == 0) {
        dup2(channel[1], STDOUT_FILENO);
        close(channel[0]);
        close(channel[1]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        execl(program.c_str(), program.c_str(), "--data-dir", data.Path().c_str(), "--time-first-frame", nullptr);
        _exit(127);
    }
    close(channel[1]);
    double shownAt = 0;
    std::string failure;
    try {
        shownAt = std::stod(AwaitMark(channel[0]));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    close(channel[0]);
    // The game ends in order on this signal, as when its window is closed.
    kill(game, failure.empty() ? SIGTERM : SIGKILL);
    int status = -1;
    waitpid(game, &status, 0);
    if (!failure.empty()) throw std::runtime_error(failure);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("The game did not end in order");
    return shownAt - start;
}

}  // namespace

/// The real program started afresh, as a player does, to its first frame shown.
BENCHMARK(FirstFrame) {
    std::vector<double> times;
    for (int launch = 0; launch < launches; ++launch) times.push_back(Launch());
    std::ranges::sort(times);
    return {{"first_frame_ms", times[times.size() / 2], 500},
            {"first_frame_fastest_ms", times.front()},
            {"first_frame_slowest_ms", times.back()}};
}
