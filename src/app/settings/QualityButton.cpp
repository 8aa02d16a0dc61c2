/*
 * Keeps the graphics level, the frame cap and the look of the switch in step. Init sets the level
 * at startup without needing a button, while Switch picks and stores the next level and then calls
 * Refresh, which reads it back from Screen.
 */
#include "app/settings/QualityButton.h"

#include "platform/render/Screen.h"
#include "platform/scene/StartupHook.h"
#include "platform/services/Device.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

STARTUP_HOOK(QualityButton, Init);

namespace {

constexpr int lowQuality = 2;
constexpr int highQuality = 3;
constexpr int memoryForHighQuality = 2000;

void ApplyFrameRate() {
    Screen::SetFrameCap(Screen::Quality() == highQuality ? 60 : 30);
}

}  // namespace

void QualityButton::Describe(Type<QualityButton>& type) {
    type.Field("bottomPosition", &QualityButton::bottomPosition);
    type.Field("topPosition", &QualityButton::topPosition);
    type.Field("qualityColors", &QualityButton::qualityColors);
    type.Field("totalQuality", &QualityButton::totalQuality);
    type.Field("handler", &QualityButton::handler);
    type.Action("Switch", &QualityButton::Switch);
}
REGISTER_TYPE(QualityButton);

void QualityButton::Init() {
    // Counts only while no level is stored: 2000 MB or more gives level 3, less gives 2.
    const int fallback = Device::MemoryMegabytes() >= memoryForHighQuality ? highQuality : lowQuality;
    Screen::SetQuality(StoredSettings::GetInt(qualityKey, fallback));
    ApplyFrameRate();
}

void QualityButton::Refresh() {
    const int level = Screen::Quality();
    RectTransform& handle = *handler->Self().GetComponent<RectTransform>();
    handle.SetAnchoredPosition((level == lowQuality ? bottomPosition : topPosition)->AnchoredPosition());
    if (level >= 0 && level < static_cast<int>(qualityColors.size())) handler->SetColor(qualityColors[level]);
    ApplyFrameRate();
}

void QualityButton::Switch() {
    // With a total of 4, level 2 goes to 3, and 3 wraps to 0, which the next line lifts to 2.
    int next = (Screen::Quality() + 1) % totalQuality;
    if (next <= lowQuality) next = lowQuality;
    Screen::SetQuality(next);
    StoredSettings::SetInt(qualityKey, next);
    Refresh();
}
