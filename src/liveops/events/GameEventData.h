#pragma once

#include <string>

#include "data/time/ExpireBase.h"
#include "platform/core/types/Type.h"

/// A row of "Game Events Data": a dated event, with its stages, its sign-in calendar and its banner.
struct GameEventData {
    static void Describe(Type<GameEventData>& type);

    /// The window as stored, unless the event asks for a later version of the game: then it never opens.
    ExpireBase GetExpireBase() const;

    std::string id;
    std::string name;
    /// The chapter code of its stages; empty when it has none.
    std::string stageChapter;
    /// The row of "Daily Signin Data" of its calendar; empty when it has none.
    std::string dailySignIn;
    std::string imageURL;
    /// The lowest version of the game that shows it; empty for all.
    std::string version;
    /// On the server's clock.
    ExpireBase storedWindow;
};
