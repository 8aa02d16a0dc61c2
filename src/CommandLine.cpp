/*
 * Turns the launch arguments into a CommandLine, reading from left to right. The span must not
 * hold the program's own name, since its first element is already read as an option. A help or
 * version request does not end the reading: later arguments are still checked, and the last of the
 * two requests wins.
 */
#include "CommandLine.h"

#include <fmt/format.h>

CommandLine CommandLine::Parse(std::span<char*> arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves the loop's own index on, so that the value is not read as an option next. For
        // "--data-dir saves", i goes from 0 to 1 here and the loop goes on at 2.
        const auto value = [&] {
            if (++i == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        if (option == "--help") {
            line.request = Request::help;
        } else if (option == "--version") {
            line.request = Request::version;
        } else if (option == "--data-dir") {
            line.options.dataFolder = value();
        } else if (option == "--service") {
            line.options.serviceUrl = value();
        } else if (option == "--time-first-frame") {
            line.timeFirstFrame = true;
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}; --help lists the options", option));
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    return "Usage: wildmarch [options]\n"
           "\n"
           "  --data-dir DIR  keep the save and the settings in DIR (default: wildmarch in the XDG data folder)\n"
           "  --service URL   use the online service at URL instead of starting one inside the game\n"
           "  --time-first-frame\n"
           "                  print \"first frame MS\" once the first frame is shown, MS on the system's monotonic clock\n"
           "  --version       print the version\n"
           "  --help          print this text\n";
}
