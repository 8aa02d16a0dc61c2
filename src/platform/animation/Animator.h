#pragma once

#include <optional>
#include <span>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/BoundBone.h"

struct AnimatorStateInfo {
    /// 0 for no state.
    int nameHash = 0;
    /// 1 at the clip's end; it goes on rising.
    float normalizedTime = 0;

    bool IsName(std::string_view name) const { return nameHash == AnimatorController::Hash(name); }
};

struct AnimatorTransitionInfo {
    float duration = 0;
    float normalizedTime = 0;
};

/// Plays a controller's state machines on the objects below its own. Parameters, states and layers that the controller
/// lacks are ignored. When its object is deactivated it starts over, but keeps its parameters.
class Animator final : public Component {
public:
    static constexpr int anyLayer = -1;

    static void Describe(Type<Animator>& type);
    static int Hash(std::string_view name) { return AnimatorController::Hash(name); }

    Ref<AnimatorController> Controller() const { return controller; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Goes on, or not, while the game is paused.
    void SetRealTime(bool value) { realTime = value; }

    std::span<const AnimatorController::Parameter> Parameters() const;
    float GetFloat(std::string_view name) const;
    /// Also tells whether a trigger is still set.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    /// A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

    int LayerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }
    void SetLayerWeight(int layer, float weight);
    /// During a cross-fade, the state that fades out.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// During a cross-fade, the state that fades in.
    AnimatorStateInfo NextState(int layer = 0) const;
    AnimatorTransitionInfo CurrentTransition(int layer = 0) const;
    /// Whether some layer is in the state or fading into it.
    bool IsIn(std::string_view state) const;

    void Play(std::string_view state) { Play(Hash(state)); }
    /// Without a time, a state that is playing already goes on.
    void Play(int stateHash, int layer = anyLayer, std::optional<float> normalizedTime = {});
    /// `offset` is in seconds of the new state; `progress` is how much of the fade is over already.
    void CrossFadeInFixedTime(int stateHash, float duration, int layer = anyLayer, float offset = 0,
                              float progress = 0);

    /// Finds the bones anew and starts over with the first states and values.
    void Rebind();
    /// Takes the transitions that are due, moves on by `seconds` and poses the bones. A step of 0 only poses them.
    void Advance(float seconds);

private:
    friend class Application;

    /// A state and how far it has played.
    struct Playhead {
        int state = AnimatorController::none;
        float time = 0;
    };

    struct LayerState {
        Playhead active;
        Playhead fading;
        float fadeDuration = 0;
        float fadeElapsed = 0;
        float weight = 1;
        /// Events at the playhead's very time are still to come.
        bool justEntered = true;
    };

    static void UpdateAll();
    void OnCreate() override;
    void OnDisable() override;

    /// False without a controller. Others may use an animator before it is created, so each call prepares it.
    bool Prepare();
    void BindBones();
    const AnimatorController::State& StateOf(int layer, const Playhead& playhead) const;
    AnimatorStateInfo InfoOf(int layer, const Playhead& playhead) const;
    std::optional<std::pair<int, int>> FindState(int stateHash, int layer) const;
    float Length(const AnimatorController::State& state) const;

    void Enter(int layer, int state, float fade, float time);
    void TakeTransitions();
    const AnimatorController::Transition* DueTransition(int layer) const;
    void AdvanceLayer(int layer, float seconds);
    void SendEvents(const AnimatorController::Clip& clip, float from, float to, bool includeFrom);
    void Send(const AnimatorController::ClipEvent& event);
    void Sample(int layer, const Playhead& playhead, std::span<float> into) const;
    void PoseBones();

    Ref<AnimatorController> controller;
    float speed = 1;
    /// Goes on while the game is paused.
    bool realTime = false;
    std::vector<BoundBone> bones;
    std::vector<float> values;
    std::vector<LayerState> layers;
};
