#pragma once

#include "platform/scene/Component.h"

/// Files its object under a top-level object that all with the same container name share.
class SceneObjectContainer final : public Component {
public:
    static void Describe(Type<SceneObjectContainer>& type);

private:
    void OnEnable() override;

    static inline OrderedMap<std::string, Ref<SceneObject>> containers;

    std::string containerName;
};
