#pragma once

#include "platform/scene/Component.h"

class LineRenderer;

/// Keeps a beam stretched between two moving ends: its start and impact pieces on them, its line from one to the other.
class BeamBehaviour final : public Component {
public:
    static void Describe(Type<BeamBehaviour>& type);

    Ref<SceneObject> beamStart;
    Ref<LineRenderer> beamLine;
    Ref<SceneObject> beamImpact;
    Ref<SceneObject> startTransform;
    Ref<SceneObject> targetTransform;

private:
    void OnPhysicsStep() override;
};
