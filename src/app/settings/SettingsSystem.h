#pragma once

#include <string_view>

#include "platform/scene/Component.h"

/// Applies the player's stored volumes and stick mode as its scene starts. Every scene that is played carries one.
class SettingsSystem final : public Component {
public:
    static void Describe(Type<SettingsSystem>& type);

    /// The mixer's level for a volume from 0 to 1: 20 times its natural logarithm, so 0 is silent.
    static float ToDecibels(float volume);
    /// Sets one of "BGM Vol", "SFX Vol" and "Voice Vol".
    static void ApplyVolume(std::string_view key, float volume);

    static constexpr std::string_view musicKey = "BGM Vol";
    static constexpr std::string_view soundEffectKey = "SFX Vol";
    static constexpr std::string_view voiceKey = "Voice Vol";
    static constexpr std::string_view dynamicAnalogKey = "dynamic analog";

private:
    void OnStart() override;
};
