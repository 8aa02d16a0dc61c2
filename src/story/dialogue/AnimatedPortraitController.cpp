/*
 * Spawns the portrait once its template has loaded, under `spawnParent` or else under this object,
 * and hands animation names to its animator as triggers. Until then `pending` keeps one name, a
 * later one replacing the earlier.
 */
#include "story/dialogue/AnimatedPortraitController.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/scene/Spawn.h"

REGISTER_TYPE(AnimatedPortraitController);

void AnimatedPortraitController::Describe(Type<AnimatedPortraitController>& type) {
    type.Field("portraitTemplateRef", &AnimatedPortraitController::portraitTemplateRef);
    type.Field("spawnParent", &AnimatedPortraitController::spawnParent);
    type.Action("ChangeAnimation", &AnimatedPortraitController::ChangeAnimation);
}

void AnimatedPortraitController::OnStart() {
    portraitTemplateRef.Load().Then(this, [this](const AssetHandle& load) {
        if (!load.Succeeded()) return;
        spawned = Spawn(load.Result<SceneObject>(), spawnParent ? spawnParent : Ref<SceneObject>(&Self()));
        // Works because `spawned` is set by now; before that the call would just park the name
        // again.
        if (!pending.empty()) ChangeAnimation(std::exchange(pending, {}));
    });
}

void AnimatedPortraitController::ChangeAnimation(const std::string& animationName) {
    if (!spawned) {
        pending = animationName;
        return;
    }
    if (const Ref<Animator> animator = spawned->GetComponentInChildren<Animator>()) animator->SetTrigger(animationName);
}
