/*
 * Lays ground markings as short-lived scene objects. Both static calls go through Warn, which
 * makes a parent that carries position, scale and lifetime and spawns the decal under it. The
 * decals come from the component that last ran OnCreate; with none, the caller still gets an
 * object, but one without a decal.
 */
#include "stages/enemies/DecalWarning.h"

#include "platform/scene/Spawn.h"

namespace {

Ref<SceneObject> Warn(const char* name, const Ref<SceneObject>& decal, Vec3 position, Vec3 scale, float duration) {
    const Ref<SceneObject> warning = SceneObject::Create(name);
    warning->SetPosition(position);
    warning->SetLocalScale(scale);
    if (decal) Spawn(decal, position, decal->LocalRotation(), warning);
    if (duration > 0) warning->DestroyAfter(duration);
    return warning;
}

}  // namespace

void DecalWarning::Describe(Type<DecalWarning>& type) {
    type.Field("circleWarning", &DecalWarning::circleWarning);
    type.Field("squareWarning", &DecalWarning::squareWarning);
}
REGISTER_TYPE(DecalWarning);

void DecalWarning::OnCreate() {
    instance = this;
}

Ref<SceneObject> DecalWarning::CircleWarn(Vec3 position, float duration, Vec3 scale) {
    return Warn("Circle Warn", instance ? instance->circleWarning : nullptr, position, scale, duration);
}

Ref<SceneObject> DecalWarning::SquareWarn(Vec3 pos1, Vec3 pos2, float duration, float width) {
    // Between the two, along the line that joins them.
    const Vec3 middle = (pos1 + pos2) * 0.5f;
    // The strip lies on the ground: its width goes across the field in depth.
    const Ref<SceneObject> warning = Warn("Square Warn", instance ? instance->squareWarning : nullptr, middle,
                                          {glm::distance(pos1, pos2), 1, width}, duration);
    const Vec3 along = pos2 - pos1;
    // The minus sign turns the strip's x axis onto the line: from (0, 0, 0) to (0, 0, 4), atan2
    // gives 90 and the strip turns by -90.
    warning->SetAngles({0, -glm::degrees(std::atan2(along.z, along.x)), 0});
    return warning;
}
