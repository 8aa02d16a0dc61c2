#pragma once

#include <string>

struct SDL_Window;

/// The process's one OpenGL ES context and the window that it belongs to.
namespace GraphicsDevice {

/// Opens the device on a visible window. Throws when it cannot.
void OpenWindow(const std::string& title);
/// Opens the device without a display, unless it is open already. Throws when it cannot.
void Require();
void Close();
/// Waits until everything asked of the device so far is done.
void Finish();

bool IsOpen();
SDL_Window* Window();

}  // namespace GraphicsDevice
