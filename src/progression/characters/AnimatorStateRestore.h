#pragma once

#include "platform/animation/Animator.h"

/// Takes a snapshot of its animator and replays it, so that a model keeps its motion across a change of skeleton.
class AnimatorStateRestore final : public Component {
public:
    static void Describe(Type<AnimatorStateRestore>& type);

    void Save();
    void Restore();
    void RestoreStateOnly();
    /// On the upper body's layer.
    void PlayAnimation(int hash);

private:
    struct AnimParam {
        std::string paramName;
        /// An animator keeps flags and whole numbers as floats too.
        float data = 0;
    };

    struct State {
        AnimatorStateInfo AnimatorState;
        AnimatorStateInfo AnimatorStateNext;
        AnimatorTransitionInfo AnimatorTransition;
    };

    Animator& OwnAnimator();
    void PlayStates();

    Ref<Animator> animator;
    std::vector<AnimParam> animParams;
    std::vector<State> states;
};
