#pragma once

#include "platform/scene/Component.h"

class Animator;

/// A target of the test rig that flinches when it is hit.
class Dummy final : public Component {
public:
    static void Describe(Type<Dummy>& type);

    void Hit();

private:
    void OnStart() override;

    Ref<Animator> animator;
};
