#pragma once

#include <string>

#include "data/time/ExpireBase.h"
#include "platform/scene/Component.h"

/// Shows its object only between two dates, or inside the window of an event of "Game Events Data". It decides once,
/// when it starts.
class EnableByDate final : public Component {
public:
    static void Describe(Type<EnableByDate>& type);

    /// A row of "Game Events Data" whose window is taken whole; empty to use `start` and `expire`.
    std::string eventId;
    /// A date, or the id of a language text that holds one; anything else leaves that end open.
    std::string start;
    std::string expire;
    bool useLocalTime = false;
    ExpireBase expireBase;

private:
    void OnCreate() override;
};
