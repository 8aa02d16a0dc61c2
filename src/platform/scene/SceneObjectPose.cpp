/*
 * Holds the local pose of an object and derives its world pose on demand. The local setters only
 * store a value and mark the pose stale; WorldMatrix later calls RefreshPose when that mark or the
 * parent's stamp asks for it. The world setters convert to the parent's space first and so need a
 * parent.
 */
#include "platform/scene/SceneObject.h"

namespace {

// Shared by all objects, so no two matrices get the same stamp and a change of parent cannot pass
// for an unchanged one. The first stamp is 1, as 0 stands for no parent.
uint64_t lastPoseStamp = 0;

}  // namespace

void SceneObject::SetLocalPosition(Vec3 value) {
    localPosition = value;
    poseStale = true;
}

void SceneObject::SetLocalRotation(Quat value) {
    localRotation = value;
    poseStale = true;
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    poseStale = true;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent->parent ? parent->ToLocal(value) : value);
}

Quat SceneObject::Rotation() const {
    return parent && parent->parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(glm::normalize(glm::inverse(parent->Rotation()) * value));
}

Vec3 SceneObject::WorldScale() const {
    if (!parent || !parent->parent) return localScale;
    // Taking the rotation out of the matrix leaves the scale on the diagonal.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(WorldMatrix());
    return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

// Level by level rather than by an inverse matrix, so that an axis scaled to nothing spoils only itself.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    if (!parent) return worldPoint;
    // Undoes offset, rotation and scale in that order, after the parents' own. At x = 3 with scale
    // 2, world x = 7 becomes (7 - 3) / 2 = 2. An axis scaled to 0 gives 0.
    const Vec3 scaled = glm::inverse(localRotation) * (parent->ToLocal(worldPoint) - localPosition);
    return glm::mix(scaled / localScale, Vec3(0), glm::equal(localScale, Vec3(0)));
}

// The parent's matrix is up to date: `WorldMatrix` asks for it first.
void SceneObject::RefreshPose() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    const Mat4 local(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                     Vec4(localPosition, 1));
    const SceneObject* above = parent && parent->parent ? parent : nullptr;
    worldMatrix = above ? above->worldMatrix * local : local;
    placedUnder = above ? above->poseStamp : 0;
    poseStamp = ++lastPoseStamp;
    poseStale = false;
}
