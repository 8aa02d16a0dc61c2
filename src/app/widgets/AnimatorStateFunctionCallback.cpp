/*
 * Passes the entry into an animator state on to the helper on the animator's own object.
 */
#include "app/widgets/AnimatorStateFunctionCallback.h"

#include "app/widgets/AnimationHelper.h"
#include "platform/animation/Animator.h"

void AnimatorStateFunctionCallback::Describe(Type<AnimatorStateFunctionCallback>& type) {
    type.Field("onEnter", &AnimatorStateFunctionCallback::onEnter);
}
REGISTER_TYPE(AnimatorStateFunctionCallback);

void AnimatorStateFunctionCallback::OnStateEnter(Animator& animator, int) {
    const Ref<AnimationHelper> animationHelper = animator.GetComponent<AnimationHelper>();
    // An empty name stands for no call and is stopped here, as the helper logs names it cannot
    // find.
    if (animationHelper && !onEnter.empty()) animationHelper->AnimationFunction(onEnter);
}
