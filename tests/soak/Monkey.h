#pragma once

#include <deque>
#include <set>
#include <string>

#include "platform/core/Random.h"

class Game;

/// Plays at random, as a toddler with the phone does: taps what can be touched or anywhere, drags, presses back and
/// waits, while the device's date jumps, the service's clock drifts and the service drops, holds back, fails and
/// garbles its answers. It keeps its last steps for the report of a fault.
class Monkey {
public:
    Monkey(Game& game, int seed);

    /// One random step, and perhaps a jump of a clock or a change of the service's mood.
    void Act();
    /// Makes the service well again and finds its way back to the main menu as a player would, through back presses,
    /// the windows' buttons and the pause window. Empty when it got there; else what it was stuck on.
    std::string ReturnToMenu();
    /// Whether the game is open at the main menu, with nothing over it.
    static bool AtMenu(Game& game);

    /// Its last steps, oldest first, a line each.
    std::string Recent() const;
    long Steps() const { return steps; }

private:
    void Note(std::string step);
    void TapSomething();
    void TapAnywhere();
    void IntoAStage();
    void DragAnywhere();
    void Upset();
    void JumpClocks();
    bool TakeWayOut();
    std::string Screen() const;

    Game& game;
    Random random;
    long steps = 0;
    struct Step {
        long at;
        std::string step;
        int times = 1;
    };
    std::deque<Step> recent;
};
