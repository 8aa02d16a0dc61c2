/*
 * Raises the listed event whose name an animation passes in; a name that is not found yields null,
 * and the log entry carries the object's name to help trace it.
 */
#include "app/widgets/AnimationHelper.h"

void AnimationHelper::Describe(Type<AnimationHelper>& type) {
    type.Field("listFunction", &AnimationHelper::listFunction);
    type.Action("AnimationFunction", &AnimationHelper::AnimationFunction);
}
REGISTER_TYPE(AnimationHelper);

void AnimationHelper::AnimationFunction(const std::string& functionName) {
    if (const Event<>* function = listFunction.Find(functionName)) {
        function->Raise();
    } else {
        Log::Error("animation not found {}\nfunction name: {}", Name(), functionName);
    }
}
