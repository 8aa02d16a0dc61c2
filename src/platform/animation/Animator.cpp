/*
 * Keeps the created animators in one list and advances the active ones once a frame. Changes to
 * parameters, weights and states go through Prepare, which copies values and layers from the
 * controller on first use; the getters also work before that, from the controller's initial data.
 * Play and CrossFadeInFixedTime look a state up by hash and hand it to Enter, which moves the
 * layer's playheads and then tells the states' behaviours.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/StateBehaviour.h"

namespace {

constexpr int none = AnimatorController::none;

std::vector<Ref<Animator>> animators;

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("realTime", &Animator::realTime);
    type.Field("boundBones", &Animator::bones);
    type.Action("SetTrigger", &Animator::SetTrigger);
    type.Action("SetBool", &Animator::SetBool);
    type.Action("SetFloat", &Animator::SetFloat);
    type.Action("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::Play));
}
REGISTER_TYPE(Animator);

void Animator::UpdateAll() {
    // The list is swept only when the pass meets a destroyed one, so that a crowd's animators are read once a frame.
    // One destroyed behind the pass is met on the next.
    bool anyGone = false;
    // Goes by index and reads the size anew, because an animator created during Advance is
    // appended and may move the list's storage.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        anyGone = anyGone || !animator;
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        Log::Guard([animator] { animator->Advance(animator->realTime ? Time::RealDelta() : Time::Delta()); });
    }
    if (anyGone) std::erase(animators, nullptr);
}

void Animator::OnCreate() {
    animators.emplace_back(this);
}

void Animator::OnDisable() {
    // Switching off only the component leaves the states where they were; the reset is for an
    // object that is itself no longer active.
    if (Self().IsActiveInHierarchy()) return;
    // Weights survive the reset, and no OnStateExit is sent for the states dropped here.
    for (LayerState& layer : layers) layer = {.weight = layer.weight};
}

bool Animator::Prepare() {
    if (!controller) return false;
    // Filled once. Later calls find values or layers present and leave the running state alone.
    if (layers.empty() && values.empty()) {
        for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
        for (const auto& layer : controller->layers) layers.push_back({.weight = layer.weight});
    }
    return true;
}

std::span<const AnimatorController::Parameter> Animator::Parameters() const {
    if (!controller) return {};
    return controller->parameters;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = controller ? controller->FindParameter(name) : none;
    if (index == none) return 0;
    // Before the first Prepare there are no own values, so the controller's initial one answers.
    return values.empty() ? controller->parameters[index].initial : values[index];
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = Prepare() ? controller->FindParameter(name) : none;
    if (index != none) values[index] = value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Prepare() && layer >= 0 && layer < LayerCount()) layers[layer].weight = Clamp01(weight);
}

const AnimatorController::State& Animator::StateOf(int layer, const Playhead& playhead) const {
    // A playhead that has not entered a state yet reads as the layer's first state.
    return controller->layers[layer].states[std::max(playhead.state, 0)];
}

float Animator::Length(const AnimatorController::State& state) const {
    // A state without a clip counts as one second long, which also keeps the division in InfoOf
    // valid.
    return state.clip == none ? 1 : controller->clips[state.clip].length;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playhead& playhead) const {
    const auto& state = StateOf(layer, playhead);
    return {state.hash, playhead.time / Length(state)};
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    if (layers.empty()) return InfoOf(layer, {});
    // While a fade runs, the old state is still the current one and the active playhead is the
    // next.
    return InfoOf(layer, layers[layer].fading.state != none ? layers[layer].fading : layers[layer].active);
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return CurrentTransition(layer).duration > 0 ? InfoOf(layer, layers[layer].active) : AnimatorStateInfo();
}

AnimatorTransitionInfo Animator::CurrentTransition(int layer) const {
    // Tests the animator's own layers, not the controller's, so it answers with an empty result
    // before Prepare as well.
    if (layer < 0 || layer >= std::ssize(layers) || layers[layer].fading.state == none) return {};
    // A fade of 0.5 s that has run 0.2 s gives 0.4. The duration is above zero here, because Enter
    // leaves no fading state for a fade of zero or less.
    return {layers[layer].fadeDuration, layers[layer].fadeElapsed / layers[layer].fadeDuration};
}

bool Animator::IsIn(std::string_view state) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (StateOf(layer, layers.empty() ? Playhead() : layers[layer].active).name == state) return true;
    }
    return false;
}

// With anyLayer the lowest layer that has the state wins. The result is the pair of layer and
// state index.
std::optional<std::pair<int, int>> Animator::FindState(int stateHash, int wantedLayer) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const auto& states = controller->layers[layer].states;
        const auto found = std::ranges::find(states, stateHash, &AnimatorController::State::hash);
        if (found != states.end() && (wantedLayer == anyLayer || wantedLayer == layer)) {
            return std::pair(layer, static_cast<int>(found - states.begin()));
        }
    }
    return std::nullopt;
}

void Animator::Play(int stateHash, int wantedLayer, std::optional<float> normalizedTime) {
    const auto found = Prepare() ? FindState(stateHash, wantedLayer) : std::nullopt;
    if (!found) return;
    const auto [layer, state] = *found;
    if (!normalizedTime && layers[layer].active.state == state) return;
    // The time is given as a share of the clip: 0.5 of a 2 s clip starts at 1 s.
    Enter(layer, state, 0, normalizedTime.value_or(0) * Length(controller->layers[layer].states[state]));
}

void Animator::CrossFadeInFixedTime(int stateHash, float duration, int wantedLayer, float offset, float progress) {
    const auto found = Prepare() ? FindState(stateHash, wantedLayer) : std::nullopt;
    if (!found) return;
    const auto [layer, state] = *found;
    Enter(layer, state, duration, offset + progress * duration);
    // Enter sets the elapsed time to 0, so this has to follow it. A 0.4 s fade with progress 0.25
    // starts 0.1 s in, for the fade and, with no offset, for the new state.
    layers[layer].fadeElapsed = progress * duration;
}

void Animator::Rebind() {
    if (!Prepare()) return;
    for (size_t i = 0; i < values.size(); ++i) values[i] = controller->parameters[i].initial;
    for (LayerState& layer : layers) layer = {.weight = layer.weight};
    BindBones();
}

// Moves the layer to a state, at once for a fade of zero or less. The playheads change before the
// behaviours are called, so these already see the new state; exits come before entries, and a
// layer's first state has nothing to exit.
void Animator::Enter(int layer, int state, float fade, float time) {
    LayerState& own = layers[layer];
    const Playhead left = own.active;
    // Of two states that were being mixed, the one that showed more fades on.
    const bool earlierShowsMore = own.fading.state != none && own.fadeElapsed < own.fadeDuration / 2;
    // With a 1 s fade interrupted at 0.3 s, the older state still shows more and stays the fading
    // one; at 0.6 s the state just left takes its place.
    if (fade <= 0 || !earlierShowsMore) own.fading = fade > 0 ? left : Playhead();
    own.active = {state, time};
    own.fadeDuration = fade;
    own.fadeElapsed = 0;
    // Only a start at the very beginning still owes the events at time 0; a start further into the
    // clip does not.
    own.justEntered = time == 0;

    const auto& states = controller->layers[layer].states;
    if (left.state != none) {
        for (const auto& behaviour : states[left.state].behaviours)
            Log::Guard([&] { behaviour->OnStateExit(*this, layer); });
    }
    for (const auto& behaviour : states[state].behaviours) Log::Guard([&] { behaviour->OnStateEnter(*this, layer); });
}
