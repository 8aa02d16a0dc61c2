#pragma once

#include "platform/scene/Component.h"

/// Destroys its object some seconds after it starts.
class SelfDestruct final : public Component {
public:
    static void Describe(Type<SelfDestruct>& type);

private:
    void OnStart() override;

    float selfdestruct_in = 4;
};
