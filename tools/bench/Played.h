#pragma once

#include <vector>

#include "platform/render/RenderTexture.h"

class Game;
class Install;

/// Times every frame of a game while it lives: its step and, when asked, its drawing at the screen's size, waited for
/// as showing it would be.
class FrameTimer {
public:
    FrameTimer(Game& game, bool draws);
    FrameTimer(const FrameTimer&) = delete;
    ~FrameTimer();

    /// In milliseconds, of the frames since the start or the last `Clear`.
    const std::vector<double>& Times() const { return times; }
    /// Those of the steps alone.
    const std::vector<double>& StepTimes() const { return stepTimes; }
    void Clear() {
        times.clear();
        stepTimes.clear();
    }

private:
    Game& game;
    RenderTexture screen;
    std::vector<double> times;
    std::vector<double> stepTimes;
};

/// The share'th part of the times from the least, such as 0.99 for the 99th percentile.
double Percentile(std::vector<double> times, double share);
double Mean(const std::vector<double>& times);

/// Sizes the screen as the figures are taken, 1280x720.
void UseBenchScreen();
/// Gives the install the record of a player near the end of the campaign, in English.
void MakeLateGame(Install& install);
/// From the main menu of that record into an ordinary stage of the first chapter, past its opening conversation.
void StartOrdinaryStage(Game& game);
