#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Shows one object of a list, drawn at random, and hides the others.
class RandomActivateObject final : public Component {
public:
    static void Describe(Type<RandomActivateObject>& type);

    void Activate();

    std::vector<Ref<SceneObject>> objs;
    bool playOnCreate = true;

private:
    void OnCreate() override;
};
