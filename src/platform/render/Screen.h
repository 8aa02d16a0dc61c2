#pragma once

#include "platform/core/Color.h"

/// The surface that the player sees, known with or without a window. Screen points are pixels from its bottom left.
namespace Screen {

constexpr Vec2 referenceSize{1280, 720};
constexpr int highestQuality = 3;
/// What shows where nothing is drawn.
constexpr Color emptyColor = Color::FromRgb(0x3b2a35);

Vec2 Size();
float Aspect();
/// Called by the window as it is resized, and by tests.
void SetSize(Vec2 pixels);

/// From 0 to 3. Lower levels draw fewer particles, and large windows at a lower resolution.
int Quality();
void SetQuality(int level);

/// The most frames that the window shows in a second.
int FrameCap();
void SetFrameCap(int framesPerSecond);

}  // namespace Screen
