/*
 * Parses the command line, then prints the help or the version, or plays the game. Play repeats
 * events, step, drawing and waiting until a quit is asked for. An exception that reaches main is
 * printed to the error stream and gives exit code 1.
 */
#include <csignal>
#include <ctime>

#include <fmt/format.h>

#include "CommandLine.h"
#include "LocalService.h"
#include "platform/Application.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/SdlInput.h"
#include "platform/render/GameWindow.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/services/AppSettings.h"

namespace {

/// Marks the moment that the first frame is shown, for whoever measures the start-up from outside.
void PrintShown() {
    GraphicsDevice::Finish();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Milliseconds: 12 s and 345000000 ns print as 12345.000.
    fmt::print("first frame {:.3f}\n", static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6);
    // Output to a pipe is buffered, so without the flush a measuring process would read the line
    // late.
    std::fflush(stdout);
}

void Play(const CommandLine& line) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::Quit(); });
    // Locals are destroyed in reverse order, so the application shuts down while the window and
    // the speakers still exist.
    GameWindow window("Wildmarch");
    const auto speakers = AudioDevice::OpenSpeakers();
    Application application(line.options);
    bool shown = false;
    const LocalService service;
    application.Start();
    while (!Application::IsQuitting()) {
        window.PollEvents();
        application.Step();
        SdlInput::SyncTextEntry();
        // A minimized window skips only the drawing; the game itself goes on stepping.
        if (!window.IsMinimized()) {
            Application::Draw();
            window.Present();
            if (line.timeFirstFrame && !std::exchange(shown, true)) PrintShown();
        }
        window.AwaitNextFrame();
    }
}

}  // namespace

int main(int count, char** arguments) try {
    const CommandLine line = CommandLine::Parse({arguments + 1, arguments + count});
    switch (line.request) {
        case CommandLine::Request::help: fmt::print("{}", CommandLine::Usage()); break;
        case CommandLine::Request::version: fmt::print("wildmarch {}\n", AppSettings::Version()); break;
        case CommandLine::Request::play: Play(line); break;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "wildmarch: {}\n", error.what());
    return 1;
}
