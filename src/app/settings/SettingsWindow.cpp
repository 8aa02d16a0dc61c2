/*
 * Connects the window's controls to the live settings and to the stored ones. OnStart sets the
 * controls from the current values, and each setter then writes a change to both places, under the
 * keys that SettingsSystem reads when a scene starts.
 */
#include "app/settings/SettingsWindow.h"

#include "app/settings/SettingsSystem.h"
#include "combat/movement/AnalogController.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"

namespace {

/// Where the voice slider stands before the player first moves it, although the voices play at full volume.
constexpr float voiceSliderDefault = 0.8f;

// The one key names both the mixer's level and the stored setting, so a volume set here is found
// again by SettingsSystem.
void SetVolume(std::string_view key, float volume) {
    SettingsSystem::ApplyVolume(key, volume);
    StoredSettings::SetFloat(key, volume);
}

}  // namespace

void SettingsWindow::Describe(Type<SettingsWindow>& type) {
    type.Field("dynamicAnalogToggle", &SettingsWindow::dynamicAnalogToggle);
    type.Field("musicSlider", &SettingsWindow::musicSlider);
    type.Field("soundEffectSlider", &SettingsWindow::soundEffectSlider);
    type.Field("voiceSlider", &SettingsWindow::voiceSlider);
    type.Action("SetVolumeMusic", &SettingsWindow::SetVolumeMusic);
    type.Action("SetVolumeSFX", &SettingsWindow::SetVolumeSFX);
    type.Action("SetVolumeVoice", &SettingsWindow::SetVolumeVoice);
    type.Action("SetDynamicAnalog", &SettingsWindow::SetDynamicAnalog);
}
REGISTER_TYPE(SettingsWindow);

// Without notifying, so that opening the window stores and applies nothing.
void SettingsWindow::OnStart() {
    // Read from the live value, not from storage; SetDynamicAnalog writes both, so they agree.
    dynamicAnalogToggle->SetOnWithoutNotify(AnalogController::dynamicAnalog);
    // The fallback of 1 matches what SettingsSystem applies when nothing is stored, so the slider
    // shows the volume that is heard.
    musicSlider->SetValueWithoutNotify(StoredSettings::GetFloat(SettingsSystem::musicKey, 1));
    soundEffectSlider->SetValueWithoutNotify(StoredSettings::GetFloat(SettingsSystem::soundEffectKey, 1));
    voiceSlider->SetValueWithoutNotify(StoredSettings::GetFloat(SettingsSystem::voiceKey, voiceSliderDefault));
}

void SettingsWindow::SetVolumeMusic(float v) {
    SetVolume(SettingsSystem::musicKey, v);
}

void SettingsWindow::SetVolumeSFX(float v) {
    SetVolume(SettingsSystem::soundEffectKey, v);
}

void SettingsWindow::SetVolumeVoice(float v) {
    SetVolume(SettingsSystem::voiceKey, v);
}

void SettingsWindow::SetDynamicAnalog(bool state) {
    // Stored as 1 or 0, because SettingsSystem takes only 1 as on.
    StoredSettings::SetInt(SettingsSystem::dynamicAnalogKey, state ? 1 : 0);
    AnalogController::dynamicAnalog = state;
}
