#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

/// A screen that an outside service would show by itself, and that its stand-in asks the game to show.
struct StandInScreen {
    /// The service that is stood in for, such as "Facebook".
    std::string service;
    /// The id of the text that says what is asked.
    std::string question;
    std::vector<std::string> choices;
    /// Gets the index of the choice, or nothing when the screen was closed. May be empty.
    std::function<void(std::optional<size_t>)> onAnswer;
};

namespace StandIn {

/// The game's window for these screens listens here.
inline Event<const StandInScreen&> onShow;

/// With nobody to show it, the screen counts as closed.
void Show(const StandInScreen& screen);

}  // namespace StandIn
