/*
 * Shows a smoothed frame time and the rate that follows from it. Switching the component on or off
 * shows or hides its label too.
 */
#include "app/debug/FPSDisplay.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/services/AppSettings.h"
#include "platform/ui/Label.h"

namespace {

constexpr float smoothing = 0.1f;

}  // namespace

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.Field("text", &FPSDisplay::text);
}
REGISTER_TYPE(FPSDisplay);

void FPSDisplay::OnCreate() {
    instance = this;
    SetEnabled(AppSettings::Current().debugBuild);
}

void FPSDisplay::OnEnable() {
    text->Self().SetActive(true);
}

void FPSDisplay::OnDisable() {
    if (text) text->Self().SetActive(false);
}

void FPSDisplay::OnUpdate() {
    // Moves a tenth of the way to the newest frame: from 10 ms, a frame of 20 ms gives 11 ms.
    deltaTime += (Time::RealDelta() - deltaTime) * smoothing;
    // The check keeps 1 / deltaTime from dividing by zero.
    if (deltaTime > 0) text->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}
