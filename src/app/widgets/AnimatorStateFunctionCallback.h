#pragma once

#include <string>

#include "platform/animation/StateBehaviour.h"

/// Calls a function of the animator's `AnimationHelper` when its state is entered.
class AnimatorStateFunctionCallback final : public StateBehaviour {
public:
    static void Describe(Type<AnimatorStateFunctionCallback>& type);

    void OnStateEnter(Animator& animator, int layer) override;

private:
    std::string onEnter;
};
