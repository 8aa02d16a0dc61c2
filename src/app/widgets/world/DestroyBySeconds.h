#pragma once

#include "platform/scene/Component.h"

/// Destroys its object some seconds after it is enabled.
class DestroyBySeconds final : public Component {
public:
    static void Describe(Type<DestroyBySeconds>& type);

private:
    void OnEnable() override;

    float delay = 0;
};
