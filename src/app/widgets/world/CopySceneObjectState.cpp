/*
 * Applies the target's own active state to this object. Once hidden, it needs an outside
 * activation or `Refresh` to come back.
 */
#include "app/widgets/world/CopySceneObjectState.h"

namespace {

constexpr float secondLook = 0.5f;

}  // namespace

void CopySceneObjectState::Describe(Type<CopySceneObjectState>& type) {
    type.Field("target", &CopySceneObjectState::target);
    type.Action("Refresh", &CopySceneObjectState::Refresh);
}
REGISTER_TYPE(CopySceneObjectState);

void CopySceneObjectState::Refresh() {
    Self().SetActive(target->IsActive());
}

void CopySceneObjectState::OnEnable() {
    Refresh();
    // Catches a target switched shortly after this enabling.
    Delay(secondLook, [this] { Refresh(); });
}
