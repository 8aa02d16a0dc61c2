#pragma once

#include <vector>

#include "platform/scene/Component.h"

class AudioClip;

/// Plays one of its clips each time it is enabled.
class RandomAudioClipPlayer final : public Component {
public:
    static void Describe(Type<RandomAudioClipPlayer>& type);

    void Play();

private:
    void OnEnable() override { Play(); }

    std::vector<Ref<AudioClip>> clips;
};
