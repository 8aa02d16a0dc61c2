#pragma once

#include "platform/audio/Playback.h"
#include "platform/scene/Component.h"

class AudioClip;

/// Makes a button click, and a toggle when it turns on.
class ButtonSFX final : public Component {
public:
    static void Describe(Type<ButtonSFX>& type);

private:
    void OnStart() override;
    void Play() const;

    Ref<AudioClip> clip;
    AudioGroup audioMixerGroup = AudioGroup::SFX;
};
