/*
 * Puts a holder between the sprite and its parent at start, and after that sets both rotations on
 * every late update. The holder keeps a fixed world rotation, while the sprite inside it takes
 * over the turn of the object above. The holder's stretch or camera tilt therefore acts on the
 * figure after it has turned.
 */
#include "app/widgets/world/SyncSpritePerspective.h"

#include "platform/render/Camera.h"

namespace {

// Detach recognises a holder by this prefix alone.
constexpr std::string_view holderPrefix = "Sync Perspective ";
constexpr float rightAngle = 90;

}  // namespace

void SyncSpritePerspective::Describe(Type<SyncSpritePerspective>& type) {
    type.Field("syncType", &SyncSpritePerspective::syncType);
}
REGISTER_TYPE(SyncSpritePerspective);

void SyncSpritePerspective::OnStart() {
    parent = SceneObject::Create(std::string(holderPrefix) + Name(), Self().Parent());
    parent->SetPosition(Self().Position());
    const Ref<Camera> camera = Camera::Main();
    if (syncType == SyncType::scale) {
        const float pitch = camera ? camera->Self().Angles().x : 0;
        // Grows evenly with the pitch: 0 degrees gives 1, 45 gives 1.5 and 90 gives 2.
        parent->SetLocalScale({1, pitch / rightAngle + 1, 1});
    } else if (camera) {
        startRotationParent = camera->Self().Rotation();
    }
    // Read before the reparenting, which may change the local rotation to keep the world pose.
    startRotation = Self().LocalRotation();
    Self().SetParent(parent, Keep::worldPose);
    Refresh();
}

void SyncSpritePerspective::Refresh() {
    if (!parent) return;
    parent->SetRotation(startRotationParent);
    if (const Ref<SceneObject> above = parent->Parent()) Self().SetLocalRotation(above->Rotation() * startRotation);
}

void SyncSpritePerspective::Detach(SceneObject& transform) {
    for (Ref<SceneObject> holder = transform.Parent(); holder; holder = holder->Parent()) {
        if (!holder->Name().starts_with(holderPrefix)) continue;
        const Vec3 scale = holder->LocalScale();
        // The stretch is taken off while the object leaves, so that the kept pose does not carry
        // it along, and is then given back to the holder.
        holder->SetLocalScale(Vec3(1));
        transform.SetParent(nullptr, Keep::worldPose);
        holder->SetLocalScale(scale);
        return;
    }
    // One that keeps no holder leaves its figure all the same.
    transform.SetParent(nullptr, Keep::worldPose);
}
