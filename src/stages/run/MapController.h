#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

/// Shows the scenery of the stage being played and hides the others.
class MapController final : public Component {
public:
    static void Describe(Type<MapController>& type);

    /// The map of that id; else the one of the current stage's chapter; else map "1".
    void SetMap(const std::string& mapId);
    /// The id asked for, even when another map stands in for it.
    const std::string& CurrentMapId() const { return currentMapId; }

    OrderedMap<std::string, Ref<SceneObject>> maps;

private:
    std::string currentMapId;
};
