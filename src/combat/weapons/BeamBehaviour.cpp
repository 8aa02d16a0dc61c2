/*
 * Copies the positions of two moving objects to the beam's pieces once per physics step.
 */
#include "combat/weapons/BeamBehaviour.h"

#include "platform/render/LineRenderer.h"

REGISTER_TYPE(BeamBehaviour);

void BeamBehaviour::Describe(Type<BeamBehaviour>& type) {
    type.Field("beamStart", &BeamBehaviour::beamStart);
    type.Field("beamLine", &BeamBehaviour::beamLine);
    type.Field("beamImpact", &BeamBehaviour::beamImpact);
    type.Field("startTransform", &BeamBehaviour::startTransform);
    type.Field("targetTransform", &BeamBehaviour::targetTransform);
}

void BeamBehaviour::OnPhysicsStep() {
    // With either end gone the pieces stay where they last were. Each piece is optional, so a beam
    // may consist of its line alone.
    if (!startTransform || !targetTransform) return;
    const Vec3 from = startTransform->Position();
    const Vec3 to = targetTransform->Position();
    if (beamStart) beamStart->SetPosition(from);
    if (beamImpact) beamImpact->SetPosition(to);
    if (beamLine) beamLine->SetPoints({from, to});
}
