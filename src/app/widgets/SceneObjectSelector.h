#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Shows one object of a list and hides the others.
class SceneObjectSelector final : public Component {
public:
    static void Describe(Type<SceneObjectSelector>& type);

    /// An index outside the list hides them all.
    void Select(int i);
    void Next();

    std::vector<Ref<SceneObject>> sceneObjects;
    /// The one shown.
    int enableFirst = 0;

private:
    void OnStart() override { Select(enableFirst); }
};
