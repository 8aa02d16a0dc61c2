#pragma once

#include "platform/scene/Component.h"

class Slider;
class Toggle;

/// The settings window: three volumes and the stick mode. Each change applies at once and is stored.
class SettingsWindow final : public Component {
public:
    static void Describe(Type<SettingsWindow>& type);

    void SetVolumeMusic(float v);
    void SetVolumeSFX(float v);
    void SetVolumeVoice(float v);
    void SetDynamicAnalog(bool state);

private:
    void OnStart() override;

    Ref<Toggle> dynamicAnalogToggle;
    Ref<Slider> musicSlider;
    Ref<Slider> soundEffectSlider;
    Ref<Slider> voiceSlider;
};
