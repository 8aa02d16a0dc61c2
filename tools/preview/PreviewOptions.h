#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Color.h"

/// What the command line asks of the preview.
struct PreviewOptions {
    static const char* const usage;

    /// Throws when the arguments make no sense.
    static PreviewOptions Parse(std::span<const std::string> arguments);

    std::string asset;
    std::string output;
    std::optional<Vec2> size;
    std::optional<float> zoom;
    float tilt = 0;
    Color background = Color::FromRgb(0x9fc98a);
    /// Each "Component.Action" or "Component.Action=argument,argument".
    std::vector<std::string> actions;
    float time = 0;
    int frames = 1;
    float step = 1.0f / 15;
    bool startGame = false;
};
