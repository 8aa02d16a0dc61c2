/*
 * Keeps the shown index in `enableFirst`, which serves both as the initial choice and as the point
 * from which `Next` goes on.
 */
#include "app/widgets/SceneObjectSelector.h"

void SceneObjectSelector::Describe(Type<SceneObjectSelector>& type) {
    type.Field("sceneObjects", &SceneObjectSelector::sceneObjects);
    type.Field("enableFirst", &SceneObjectSelector::enableFirst);
    type.Action("Select", &SceneObjectSelector::Select);
    type.Action("Next", &SceneObjectSelector::Next);
}
REGISTER_TYPE(SceneObjectSelector);

void SceneObjectSelector::Select(int i) {
    // Stored even when outside the list: after -1 has hidden all, `Next` shows index 0.
    enableFirst = i;
    for (int each = 0; each < std::ssize(sceneObjects); ++each) {
        if (sceneObjects[each]) sceneObjects[each]->SetActive(each == i);
    }
}

void SceneObjectSelector::Next() {
    if (sceneObjects.empty()) return;
    // Wraps round: of three objects, 2 is followed by 0.
    Select((enableFirst + 1) % static_cast<int>(sceneObjects.size()));
}
