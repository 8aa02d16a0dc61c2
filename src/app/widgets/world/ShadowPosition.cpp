#include "app/widgets/world/ShadowPosition.h"

#include "platform/ui/Canvas.h"

void ShadowPosition::Describe(Type<ShadowPosition>& type) {
    type.Field("disappearDistance", &ShadowPosition::disappearDistance);
    type.Field("defY", &ShadowPosition::defY);
}
REGISTER_TYPE(ShadowPosition);

void ShadowPosition::OnStart() {
    defScale = Self().LocalScale();
    // A figure shown in a window has no ground to cast on; its shadow stays where the template put it.
    if (Self().GetComponentInParent<Canvas>()) SetEnabled(false);
}

void ShadowPosition::OnLateUpdate() {
    Vec3 position = Self().Position();
    position.y = 0;
    Self().SetPosition(position);
    if (disappearDistance <= 0) return;
    const Ref<SceneObject> owner = Self().Parent();
    const float height = owner ? owner->Position().y : 0;
    const float left = std::clamp((disappearDistance - height + position.y) / disappearDistance, 0.0f, 1.0f);
    Self().SetLocalScale(defScale * left);
}
