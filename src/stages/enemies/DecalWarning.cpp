#include "stages/enemies/DecalWarning.h"

#include "platform/assets/Assets.h"
#include "platform/scene/Spawn.h"

REGISTER_TYPE(DecalWarning);

namespace {

constexpr const char* commonCircle = "templates/effects/warnings/Circle Warning";
constexpr const char* commonSquare = "templates/effects/warnings/Square Warning";

Ref<SceneObject> Marking(Ref<SceneObject> DecalWarning::*field, const char* common) {
    const Ref<SceneObject> own = DecalWarning::instance ? (*DecalWarning::instance).*field : nullptr;
    return own ? own : Assets::Load<SceneObject>(common);
}

Ref<SceneObject> Place(const char* name, const Ref<SceneObject>& marking, Vec3 pos, Vec3 scale, float duration) {
    const Ref<SceneObject> holder = SceneObject::Create(name);
    holder->SetPosition(pos);
    holder->SetLocalScale(scale);
    Spawn(marking, pos, marking->LocalRotation(), holder)->SetActive(true);
    if (duration > 0) holder->DestroyAfter(duration);
    return holder;
}

}  // namespace

void DecalWarning::Describe(Type<DecalWarning>& type) {
    type.Field("circleWarning", &DecalWarning::circleWarning);
    type.Field("squareWarning", &DecalWarning::squareWarning);
}

void DecalWarning::OnCreate() {
    instance = this;
}

Ref<SceneObject> DecalWarning::CircleWarn(Vec3 pos, float duration, Vec3 scale) {
    return Place("Circle Warn", Marking(&DecalWarning::circleWarning, commonCircle), pos, scale, duration);
}

Ref<SceneObject> DecalWarning::SquareWarn(Vec3 pos1, Vec3 pos2, float duration, float width) {
    const Ref<SceneObject> warn =
        Place("Square Warn", Marking(&DecalWarning::squareWarning, commonSquare), pos1, {1, width, 1}, duration);
    const Vec3 along = pos2 - pos1;
    warn->SetAngles({0, glm::degrees(std::atan2(-along.z, along.x)), 0});
    warn->Child(0).SetLocalScale({glm::length(along), 1, 1});
    return warn;
}
