#pragma once

#include <string>

#include "platform/core/types/Type.h"

class SceneObject;

/// An object that a component picks from a list by its id.
struct SceneObjectWithId {
    static void Describe(Type<SceneObjectWithId>& type);

    std::string id;
    Ref<SceneObject> sceneObject;
};
