#pragma once

#include "platform/scene/Component.h"

/// Sets an object's depth from its height, so that what stands higher up the screen is drawn behind.
class SyncZ final : public Component {
public:
    static void Describe(Type<SyncZ>& type);

    /// Every physics step, not only when created.
    bool continous = false;

private:
    void OnCreate() override { Sync(); }
    void OnPhysicsStep() override;
    void Sync();
};
