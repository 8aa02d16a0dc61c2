/*
 * Registers the id and its object by name with the type description.
 */
#include "data/hub/SceneObjectWithId.h"

#include "platform/scene/SceneObject.h"

void SceneObjectWithId::Describe(Type<SceneObjectWithId>& type) {
    type.Field("id", &SceneObjectWithId::id);
    type.Field("sceneObject", &SceneObjectWithId::sceneObject);
}
