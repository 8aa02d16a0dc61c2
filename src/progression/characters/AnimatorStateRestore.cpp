/*
 * Copies an animator's parameters and the state of each layer, and later plays them back on the
 * animator. Save has to come first: without it there are no states to play.
 */
#include "progression/characters/AnimatorStateRestore.h"

namespace {

constexpr int upperBodyLayer = 1;

}  // namespace

void AnimatorStateRestore::Describe(Type<AnimatorStateRestore>& type) {
    type.Field("animator", &AnimatorStateRestore::animator);
}
REGISTER_TYPE(AnimatorStateRestore);

// Replaces the previous snapshot, so only the latest one can be restored.
void AnimatorStateRestore::Save() {
    const Animator& source = OwnAnimator();
    animParams.clear();
    states.clear();
    for (const auto& parameter : source.Parameters())
        animParams.push_back({parameter.name, source.GetFloat(parameter.name)});
    for (int layer = 0; layer < source.LayerCount(); ++layer) {
        states.push_back({source.CurrentState(layer), source.NextState(layer), source.CurrentTransition(layer)});
    }
}

void AnimatorStateRestore::Restore() {
    PlayStates();
    // Advances by zero time, between the plays and the parameters, so the clips do not move on.
    OwnAnimator().Advance(0);
    for (const AnimParam& parameter : animParams) animator->SetFloat(parameter.paramName, parameter.data);
}

// Leaves the parameters as they are now.
void AnimatorStateRestore::RestoreStateOnly() {
    for (const State& state : states) Log::Info("animator restore play: {}", state.AnimatorState.nameHash);
    PlayStates();
}

void AnimatorStateRestore::PlayAnimation(int hash) {
    OwnAnimator().Play(hash, upperBodyLayer);
}

Animator& AnimatorStateRestore::OwnAnimator() {
    if (!animator) animator = GetComponent<Animator>();
    return *animator;
}

void AnimatorStateRestore::PlayStates() {
    for (int layer = 0; layer < std::ssize(states); ++layer) {
        const auto& [current, next, fade] = states[layer];
        OwnAnimator().Play(current.nameHash, layer, current.normalizedTime);
        // A hash of 0 means that the layer was not in a transition. Otherwise the fade resumes at
        // its saved progress: at 0.4 of a 0.25 second fade, 0.1 seconds count as done.
        if (next.nameHash != 0)
            animator->CrossFadeInFixedTime(next.nameHash, fade.duration, layer, 0, fade.normalizedTime);
    }
}
