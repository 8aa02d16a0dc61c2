#pragma once

#include "platform/scene/Component.h"

class AudioClip;
class AudioSource;

/// Dresses the stages for the autumn festival: its map and tune everywhere but in the tutorials.
class HalloweenGameplay final : public Component {
public:
    static void Describe(Type<HalloweenGameplay>& type);

    Ref<SceneObject> halloweenMap;
    Ref<SceneObject> normalMap;
    Ref<AudioClip> halloweenClip;
    Ref<AudioClip> normalClip;
    Ref<AudioSource> bgm;

private:
    void OnStart() override;
};
