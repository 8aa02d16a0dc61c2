#pragma once

#include <span>
#include <string>

#include "platform/Application.h"

/// What the game was started with.
struct CommandLine {
    enum class Request { play, help, version };

    /// Throws, with a message for the player, on an unknown option or a missing value.
    static CommandLine Parse(std::span<char*> arguments);
    static std::string Usage();

    Request request = Request::play;
    LaunchOptions options;
    /// Print when the first frame has been shown, for the benchmarks.
    bool timeFirstFrame = false;
};
