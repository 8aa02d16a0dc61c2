#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

/// Shows the scenery of the stage being played and hides the others, and gives the stage music the tune of its place.
class MapController final : public Component {
public:
    static void Describe(Type<MapController>& type);

    /// The map of that id; else the one of the current stage's chapter; else map "1". The tune is chosen the same
    /// way, without the last step: a stage whose id and chapter have none keeps the scene's own music.
    void SetMap(const std::string& mapId);
    /// The id asked for, even when another map stands in for it.
    const std::string& CurrentMapId() const { return currentMapId; }

    OrderedMap<std::string, Ref<SceneObject>> maps;
    OrderedMap<std::string, Ref<AudioClip>> tunes;
    /// The source of the stage music.
    Ref<AudioSource> music;

private:
    void SetTune(const std::string& mapId);

    std::string currentMapId;
};
