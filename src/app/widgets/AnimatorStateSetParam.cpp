/*
 * Hands a parameter's name and value, both kept as text, to the animator on entering a state.
 */
#include "app/widgets/AnimatorStateSetParam.h"

#include <algorithm>

#include "data/utility/ExtendedBehaviour.h"

void AnimatorStateSetParam::Describe(Type<AnimatorStateSetParam>& type) {
    type.Field("stateCallback", &AnimatorStateSetParam::stateCallback);
    type.Field("parameterName", &AnimatorStateSetParam::parameterName);
    type.Field("setValue", &AnimatorStateSetParam::setValue);
}
REGISTER_TYPE(AnimatorStateSetParam);

void AnimatorStateSetParam::OnStateEnter(Animator& animator, int) {
    // An empty list leaves the parameter alone, and listing `Enter` twice still sets it once.
    if (std::ranges::count(stateCallback, AnimatorStateCallback::Enter) == 0) return;
    ExtendedBehaviour::AnimatorSetParameter(animator, parameterName, setValue);
}
