/*
 * Holds the screen's size, quality and frame cap in file-wide variables, forcing new values into
 * range.
 */
#include "platform/render/Screen.h"

namespace {

Vec2 size = Screen::referenceSize;
int quality = Screen::highestQuality;
int frameCap = 60;

}  // namespace

Vec2 Screen::Size() {
    return size;
}

float Screen::Aspect() {
    return size.x / size.y;
}

void Screen::SetSize(Vec2 pixels) {
    // At least one pixel each way keeps `Aspect` from dividing by zero.
    size = glm::max(glm::round(pixels), Vec2(1));
}

int Screen::Quality() {
    return quality;
}

void Screen::SetQuality(int level) {
    quality = std::clamp(level, 0, highestQuality);
}

int Screen::FrameCap() {
    return frameCap;
}

void Screen::SetFrameCap(int framesPerSecond) {
    frameCap = std::max(framesPerSecond, 1);
}
