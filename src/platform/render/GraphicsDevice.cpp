#include "platform/render/GraphicsDevice.h"

#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <malloc.h>
#include <SDL.h>
#include <fmt/format.h>

#include "platform/render/Screen.h"

namespace {

constexpr int smallestWidth = 640;
constexpr int smallestHeight = 360;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    GraphicsDevice::Close();
    throw std::runtime_error(message);
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display could be opened");
}

/// A software device keeps its pictures in the process's heap, in blocks of megabytes that come and go with each
/// scene. The allocator raises the size from which it maps a block of its own whenever it frees such a block, and
/// after that carves pictures out of the heap itself, where a freed one stays with the process, pinned by smaller
/// blocks above it. A fixed size gives every large block a mapping of its own, which goes back to the system as the
/// block is freed.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int ownMappingFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
#endif
}

void CreateContext(const char* title, Vec2 size, Uint32 flags) {
    ReturnLargeBlocksWhenFreed();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                              static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("The game needs OpenGL ES 3.0, which this computer's graphics driver does not offer");
}

}  // namespace

void GraphicsDevice::OpenWindow(const std::string& title) {
    if (IsOpen()) throw std::logic_error("the graphics device is open already");
    StartVideo();
    // Without a display the library falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("No display could be opened");
    }
    CreateContext(title.c_str(), Screen::Size(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, smallestWidth, smallestHeight);
    SDL_GL_SetSwapInterval(1);
}

void GraphicsDevice::Require() {
    if (IsOpen()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    CreateContext("", Vec2(1), SDL_WINDOW_HIDDEN);
}

void GraphicsDevice::Close() {
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsDevice::Finish() {
    glFinish();
}

bool GraphicsDevice::IsOpen() {
    return context != nullptr;
}

SDL_Window* GraphicsDevice::Window() {
    return window;
}
