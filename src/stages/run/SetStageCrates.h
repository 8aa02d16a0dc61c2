#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Unit;

/// Hands the stage scene's crate templates to the spawner.
class SetStageCrates final : public Component {
public:
    static void Describe(Type<SetStageCrates>& type);

private:
    void OnCreate() override;

    std::vector<Ref<Unit>> crates;
};
