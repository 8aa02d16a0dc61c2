/*
 * Runs the service as a command-line program: main parses the options, starts a Service with them
 * and keeps it up until SIGINT or SIGTERM arrives. A bad option or a taken port is thrown as an
 * exception and ends in main's handler, which prints it and returns 1. After a signal
 * ServeUntilInterrupted returns normally, and this destroys the Service and ends its threads.
 */
#include <csignal>
#include <cstdio>
#include <span>

#include <fmt/format.h>

#include "platform/core/MainThread.h"
#include "platform/core/Numbers.h"
#include "service/Service.h"

namespace {

constexpr int defaultPort = 8750;
constexpr int highestPort = 65535;

constexpr const char* usage = R"(Usage: wildmarch-service [options]

Serves the game's sheets, time, pictures and accounts until it is interrupted.
Start a game on it with wildmarch --service URL.

  --host ADDRESS  listen there (default: 127.0.0.1)
  --port NUMBER   listen there; 0 takes a free port (default: 8750)
  --data-dir DIR  keep the database in DIR (default: wildmarch/service in the XDG data folder)
  --sheets DIR    serve the sheets of DIR/main and DIR/large (default: the game's own)
  --content DIR   offer the remote content of DIR/catalog.json and DIR/bundles (default: the game's own)
  --operator ID   let the player with this id mail the others; may be repeated
  --help          print this text
)";

/// Nothing when help is asked for.
std::optional<Service::Options> ParseOptions(std::span<char*> arguments) {
    Service::Options options = Service::Options::OfThisBuild();
    // Replaces the 0 of the build's options, which would take a different free port at each start.
    options.port = defaultPort;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Tested before the step to a value, as this option has none.
        if (option == "--help") return std::nullopt;
        // Moves on to the option's value, so each pass uses up two arguments. A name in last place
        // is refused here, whether it is known or not.
        if (++i == arguments.size()) throw std::invalid_argument(fmt::format("{} is no option with a value", option));
        if (option == "--host") {
            options.host = arguments[i];
        } else if (option == "--port") {
            // Text that is no number becomes -1, which the range check after the loop refuses,
            // just as it does 65536.
            options.port = Numbers::ParseInt(arguments[i]).value_or(-1);
        } else if (option == "--data-dir") {
            options.dataFolder = arguments[i];
        } else if (option == "--sheets") {
            options.sheetsFolder = arguments[i];
        } else if (option == "--content") {
            options.contentFolder = arguments[i];
        } else if (option == "--operator") {
            options.operators.emplace_back(arguments[i]);
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}; --help lists the options", option));
        }
    }
    if (options.port < 0 || options.port > highestPort) throw std::invalid_argument("--port needs a port's number");
    if (!is_directory(options.sheetsFolder))
        throw std::invalid_argument(options.sheetsFolder.string() + " is no folder");
    return options;
}

void ServeUntilInterrupted(Service::Options options) {
    // Blocked before any thread starts, so that they can only arrive below.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&interruptions, signal);
    // Threads started later inherit this mask, so a signal stays pending until the wait below
    // takes it.
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const Service service(std::move(options));
    fmt::print("Serving at {}\n", service.Url());
    // Output to a pipe is buffered, and a program reading the address from it would otherwise not
    // see it while the service runs.
    std::fflush(stdout);
    // Bounds each wait, so that the main thread's queue is drained about once a second. A timeout
    // gives -1 and the loop goes on; a signal gives its positive number and ends it.
    constexpr timespec second{.tv_sec = 1};
    while (sigtimedwait(&interruptions, nullptr, &second) < 0) MainThread::Drain();
}

}  // namespace

int main(int count, char** arguments) try {
    if (const auto options = ParseOptions({arguments + 1, arguments + count})) {
        ServeUntilInterrupted(*options);
    } else {
        std::fputs(usage, stdout);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "wildmarch-service: {}\n", error.what());
    return 1;
}
