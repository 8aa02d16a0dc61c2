#pragma once

#include <string>

#include "platform/scene/Component.h"

class Label;

/// Counts a label down, or up, a second a number, each popping in, and ends on a word of its own.
class CountSeconds final : public Component {
public:
    static void Describe(Type<CountSeconds>& type);

    void StartCount();

    int startCount = 3;
    int step = 1;
    int target = 0;
    /// Waits in real time, whatever the game's speed.
    bool realTime = true;
    bool playOnAwake = false;
    /// Shown when the count reaches `target`; nothing when empty.
    std::string doneText;
    int currentCount = 0;

private:
    void OnCreate() override;
    Routine Count();

    Ref<Label> countText;
};
