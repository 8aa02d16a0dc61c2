/*
 * Ties the window to the rest of the program: events become quits, pauses, screen sizes and input,
 * and frames are shown and paced. The window itself is held by GraphicsDevice, which the
 * constructor opens and the destructor closes.
 */
#include "platform/render/GameWindow.h"

#include <thread>

#include <SDL.h>

#include "platform/Application.h"
#include "platform/input/SdlInput.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"

namespace {

void MeasureScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(GraphicsDevice::Window(), &width, &height);
    Screen::SetSize(Vec2(width, height));
}

}  // namespace

GameWindow::GameWindow(const std::string& title) {
    GraphicsDevice::OpenWindow(title);
    MeasureScreen();
}

GameWindow::~GameWindow() {
    GraphicsDevice::Close();
}

void GameWindow::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetPaused(false);
        }
        // Comes after the resize above, so that input is posted with the new sizes.
        SdlInput::Post(event, Size(), Screen::Size());
    }
}

Vec2 GameWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(GraphicsDevice::Window(), &size.x, &size.y);
    return size;
}

bool GameWindow::IsMinimized() const {
    return SDL_GetWindowFlags(GraphicsDevice::Window()) & SDL_WINDOW_MINIMIZED;
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(GraphicsDevice::Window());
}

void GameWindow::AwaitNextFrame() {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Screen::FrameCap();
    // With a period of 20 ms, a frame due at 100 that ends at 105 waits until 120. One that ends
    // at 150 makes 150 the new due time, so lost time is not made up by a rush of frames.
    frameDue = std::max(frameDue + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameDue);
}
