#pragma once

#include <string>
#include <vector>

#include "platform/animation/StateBehaviour.h"

enum class AnimatorStateCallback { Enter, Update, Exit, Move, IK };

/// Sets a parameter of the animator when its state is entered. Of the callbacks, only `Enter` has an effect.
class AnimatorStateSetParam final : public StateBehaviour {
public:
    static void Describe(Type<AnimatorStateSetParam>& type);

    void OnStateEnter(Animator& animator, int layer) override;

private:
    std::vector<AnimatorStateCallback> stateCallback;
    std::string parameterName;
    std::string setValue;
};
