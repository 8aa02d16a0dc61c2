/*
 * Works out an object's combined effect by walking from it up through its parents, afresh on each
 * call.
 */
#include "platform/ui/CanvasGroup.h"

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("groupInteractable", &CanvasGroup::interactable);
    type.Field("blocksPointer", &CanvasGroup::blocksPointer);
    type.Action("SetAlpha", &CanvasGroup::SetAlpha);
    type.Action("SetInteractable", &CanvasGroup::SetInteractable);
    type.Action("SetBlocksPointer", &CanvasGroup::SetBlocksPointer);
}

CanvasGroup::Effect CanvasGroup::EffectOn(Ref<SceneObject> object) {
    Effect effect;
    for (; object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        // A disabled group is passed over, yet the walk goes on above it. Alphas of 0.5 and 0.5
        // come to 0.25, and one false flag settles that flag.
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable &= group->interactable;
        effect.blocksPointer &= group->blocksPointer;
    }
    return effect;
}
