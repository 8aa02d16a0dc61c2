/*
 * On enabling, puts its object under a holder found by name in a static map, and creates that
 * holder when there is none.
 */
#include "app/widgets/world/SceneObjectContainer.h"

void SceneObjectContainer::Describe(Type<SceneObjectContainer>& type) {
    type.Field("containerName", &SceneObjectContainer::containerName);
}
REGISTER_TYPE(SceneObjectContainer);

void SceneObjectContainer::OnEnable() {
    // A reference into the map, so the assignment below also registers the new holder.
    Ref<SceneObject>& container = containers[containerName];
    if (!container) container = SceneObject::Create(containerName);
    Self().SetParent(container);
}
