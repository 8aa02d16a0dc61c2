/*
 * Calls a named function on the animator's helper when the state is left, then gives the weapon
 * and control back to the object above the animator.
 */
#include "combat/player/CookingLoop.h"

#include "app/widgets/AnimationHelper.h"
#include "combat/player/PlayerController.h"
#include "combat/weapons/WeaponController.h"
#include "platform/animation/Animator.h"

void CookingLoop::Describe(Type<CookingLoop>&) {}
REGISTER_TYPE(CookingLoop);

void CookingLoop::OnStateExit(Animator& animator, int) {
    if (const Ref<AnimationHelper> helper = animator.GetComponent<AnimationHelper>())
        helper->AnimationFunction("skillVovev");
    const Ref<SceneObject> fighter = animator.Self().Parent();
    if (!fighter) return;
    if (const Ref<WeaponController> weapons = fighter->GetComponent<WeaponController>()) weapons->Activate();
    // Comes after Activate, since regaining control can press the trigger at once for a held
    // button.
    if (const Ref<PlayerController> player = fighter->GetComponent<PlayerController>()) player->SetControlable(true);
}
