#pragma once

#include <chrono>
#include <string>

#include "platform/core/Math.h"

/// The resizable window that the game is shown in. It keeps `Screen::Size` up to date.
class GameWindow {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.0.
    explicit GameWindow(const std::string& title);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    /// Hands the game what happened since the last call: the input, a close of the window as a quit, and the loss and
    /// return of its focus as a pause and its end.
    void PollEvents();
    /// In the desktop's units, which on a dense display are larger than the screen's pixels.
    Vec2 Size() const;
    bool IsMinimized() const;
    /// Shows what was drawn.
    void Present();
    /// Sleeps for what is left of the frame under `Screen::FrameCap`.
    void AwaitNextFrame();

private:
    std::chrono::steady_clock::time_point frameDue = std::chrono::steady_clock::now();
};
