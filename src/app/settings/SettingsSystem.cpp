/*
 * Hands the stored stick mode to the analog controller and the three volumes to the mixer, taking
 * 1 for a volume not stored yet.
 */
#include "app/settings/SettingsSystem.h"

#include <cmath>

#include "combat/movement/AnalogController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/storage/StoredSettings.h"

void SettingsSystem::Describe(Type<SettingsSystem>&) {}
REGISTER_TYPE(SettingsSystem);

float SettingsSystem::ToDecibels(float volume) {
    // A volume of 1 gives 0, 0.5 about -13.9, and 0 negative infinity.
    return 20 * std::log(volume);
}

void SettingsSystem::ApplyVolume(std::string_view key, float volume) {
    AudioMixer::Instance().SetDecibels(key, ToDecibels(volume));
}

void SettingsSystem::OnStart() {
    AnalogController::dynamicAnalog = StoredSettings::GetInt(dynamicAnalogKey) == 1;
    for (const std::string_view key : {musicKey, soundEffectKey, voiceKey}) {
        ApplyVolume(key, StoredSettings::GetFloat(key, 1));
    }
}
