/*
 * Moves an animator's layers on in time and poses its bones from the result. Advance gives a layer
 * without a state its first one, takes the transitions that are due, moves the playheads and sends
 * the events they pass, then mixes the layers into one pose and applies it bone by bone.
 * Parameters live in `values`, at the indices that the controller's conditions hold. Event actions
 * run in the middle of this, so the steps after them ask IsDestroyed before going on.
 */
#include "platform/animation/Animator.h"
#include "platform/core/types/Values.h"

namespace {

constexpr int none = AnimatorController::none;
/// Keeps a clip of a whole number of frames from lasting one more through rounding.
constexpr float roundingSlack = 1e-4f;

Channel ChannelAt(size_t slot) {
    return static_cast<Channel>(slot % AnimationTrack::channelCount);
}

/// The pose that an animator works out before it moves its bones. One serves all of them, so that it stays in the
/// cache for a crowd, unless a bone's change poses another model meanwhile.
std::vector<float> sharedPose;
bool sharedPoseInUse = false;

/// Lends the shared pose, or a pose of its own to a model posed while another is.
class PoseLoan {
public:
    // The exchange marks the pose as taken and tells whether it already was, so a loan made while
    // another is out falls back to `own` and leaves the flag alone when it ends.
    PoseLoan() : shared(!std::exchange(sharedPoseInUse, true)) {}
    PoseLoan(const PoseLoan&) = delete;
    ~PoseLoan() {
        if (shared) sharedPoseInUse = false;
    }

    std::vector<float>& Pose() { return shared ? sharedPose : own; }

private:
    bool shared;
    std::vector<float> own;
};

// A stepped channel has no values in between, so `over` replaces `under` whatever the weight is.
float Mix(Channel channel, float under, float over, float weight) {
    return AnimationTrack::IsStepped(channel) ? over : under + (over - under) * weight;
}

/// Calls the component's action of that name, if it has one that takes the argument.
bool Deliver(const AnimatorController::ClipEvent& event, Component& component) {
    const ValueView self = ValueView::Of(component);
    for (const ActionInfo& action : self.type->As<TypeInfo>().actions) {
        if (action.name != event.call || action.parameters.size() != (event.argument ? 1 : 0)) continue;
        std::shared_ptr<void> argument;
        if (event.argument) {
            const ValueTypeGetter type = action.parameters[0].type;
            if (!type || type().kind != ValueKind::scalar) continue;
            argument = type().Create();
            type().As<ScalarType>().Parse(argument.get(), *event.argument);
        }
        // The action takes a list of argument addresses; this one variable serves as a list of
        // one, and stays null for an action without parameters.
        void* const address = argument.get();
        Log::Guard([&] { action.invoke(self.address, &address); });
        return true;
    }
    return false;
}

}  // namespace

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (layers[layer].active.state == none) Enter(layer, 0, 0, 0);
    }
    // An advance of 0 seconds still enters first states and poses the bones, but takes no
    // transition and so uses up no trigger.
    if (seconds > 0) TakeTransitions();
    for (int layer = 0; layer < LayerCount() && !IsDestroyed(); ++layer) AdvanceLayer(layer, seconds * speed);
    if (!IsDestroyed()) PoseBones();
}

void Animator::TakeTransitions() {
    // Every layer sees a trigger before it is cleared.
    std::vector<std::pair<int, const AnimatorController::Transition*>> due;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (const auto* transition = DueTransition(layer)) due.emplace_back(layer, transition);
    }
    // Only triggers named by a transition that is taken are cleared; the others stay set until one
    // of theirs is due.
    for (const auto& [layer, transition] : due) {
        for (const auto& condition : transition->conditions) {
            if (controller->parameters[condition.parameter].type == ParameterType::trigger)
                values[condition.parameter] = 0;
        }
    }
    for (const auto& [layer, transition] : due) Enter(layer, transition->target, transition->fade, 0);
}

const AnimatorController::Transition* Animator::DueTransition(int layer) const {
    const Playhead& active = layers[layer].active;
    const auto& state = StateOf(layer, active);
    const auto holds = [this](const auto& condition) { return condition.Holds(values[condition.parameter]); };
    // Transitions from any state are tried before the state's own, and within a list the first
    // that fits wins, so their order in the file is their priority.
    for (const auto* transitions : {&std::as_const(controller->layers[layer].fromAnyState), &state.transitions}) {
        for (const auto& transition : *transitions) {
            if (std::ranges::all_of(transition.conditions, holds) &&
                std::ranges::count(transition.except, active.state) == 0 &&
                active.time + roundingSlack >= transition.after * Length(state)) {
                return &transition;
            }
        }
    }
    return nullptr;
}

void Animator::AdvanceLayer(int layer, float seconds) {
    LayerState& own = layers[layer];
    const auto move = [&](Playhead& playhead) {
        const auto& state = StateOf(layer, playhead);
        // The step is held at 0 or above: a negative speed parameter makes the state stand still,
        // not run backwards.
        playhead.time +=
            std::max(seconds * state.speed * (state.speedParameter == none ? 1 : values[state.speedParameter]), 0.0f);
    };
    if (own.fading.state != none) {
        move(own.fading);
        // The fade runs on the animator's time, without the speed of either state.
        own.fadeElapsed += seconds;
        if (own.fadeElapsed + roundingSlack >= own.fadeDuration) own.fading = {};
    }
    const float before = own.active.time;
    move(own.active);
    const int clip = StateOf(layer, own.active).clip;
    // Returning before the exchange keeps `justEntered` set while time stands still, so an event
    // at the very start of the clip is still sent at the first real step.
    if (clip == none || own.active.time == before) return;
    const bool includeFrom = std::exchange(own.justEntered, false);
    // A layer without weight keeps time but sends no events.
    if (own.weight > 0) SendEvents(controller->clips[clip], before, own.active.time, includeFrom);
}

void Animator::SendEvents(const AnimatorController::Clip& clip, float from, float to, bool includeFrom) {
    if (clip.events.empty()) return;
    // Each turn of a loop that the step touches is visited. With a length of 1, a step from 0.9 to
    // 2.1 covers turns 0 to 2, and an event at 0.5 is sent once, for 1.5.
    const int lastTurn = clip.loop ? static_cast<int>(to / clip.length) : 0;
    for (int turn = clip.loop ? static_cast<int>(from / clip.length) : 0; turn <= lastTurn; ++turn) {
        for (const auto& event : clip.events) {
            const float time = static_cast<float>(turn) * clip.length + event.time;
            // The start is left out and the end counted, so an event exactly between two steps is
            // not sent twice.
            if ((time > from || (includeFrom && time == from)) && time <= to && !IsDestroyed()) Send(event);
        }
    }
}

void Animator::Send(const AnimatorController::ClipEvent& event) {
    // The event climbs from the animator's object towards the root and stops at the first object
    // where a component took it; the other components of that object still get it.
    for (Ref<SceneObject> object = Self(); object; object = object->Parent()) {
        bool heard = false;
        for (const Ref<Component>& component : object->GetComponents<Component>())
            heard |= component && Deliver(event, *component);
        if (heard) return;
    }
}

void Animator::Sample(int layer, const Playhead& playhead, std::span<float> into) const {
    const int index = StateOf(layer, playhead).clip;
    if (index == none) return;
    const AnimatorController::Clip& clip = controller->clips[index];
    const float time = clip.loop ? std::fmod(playhead.time, clip.length) : playhead.time;
    const bool additive = controller->layers[layer].additive;
    for (const AnimationTrack& track : clip.tracks) {
        float& under = into[track.Slot()];
        float over = track.Evaluate(time);
        // On an additive layer the channels before scaleX add to the pose below and the later ones
        // multiply it. A scale of 2 under a key of 0.5 gives 1, and at weight 0.5 ends as 1.5.
        if (additive && !AnimationTrack::IsStepped(track.channel))
            over = track.channel < Channel::scaleX ? under + over : under * over;
        under = Mix(track.channel, under, over, layers[layer].weight);
    }
}

void Animator::BindBones() {
    std::vector<BoundBone> bound;
    for (const std::string& path : controller->bones) {
        const Ref<SceneObject> object = BoundBone::Find(Self(), path);
        // A bone that stays is in mid-motion, and keeps the rest pose that it was first found in.
        const auto kept = std::ranges::find(bones, object, &BoundBone::Target);
        // A path that leads nowhere still gets an empty entry, because the index of a bone here
        // must match the controller's list and the slots of the pose.
        bound.push_back(!object ? BoundBone() : kept != bones.end() ? *kept : BoundBone(*object));
    }
    bones = std::move(bound);
}

void Animator::PoseBones() {
    const auto isLost = [](const BoundBone& bone) { return bone.Target().WasDestroyed(); };
    if (bones.size() != controller->bones.size() || std::ranges::any_of(bones, isLost)) BindBones();

    PoseLoan loan;
    std::vector<float>& pose = loan.Pose();
    pose = controller->neutralPose;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerState& own = layers[layer];
        if (own.weight <= 0) continue;
        if (own.fading.state == none) {
            Sample(layer, own.active, pose);
            continue;
        }
        // Both states start from the pose of the layers below and are mixed afterwards. At 0.05 of
        // a 0.2 second fade the share is 0.25, so a channel going from 0 to 8 stands at 2.
        std::vector<float> leaving = pose;
        Sample(layer, own.fading, leaving);
        Sample(layer, own.active, pose);
        for (size_t slot = 0; slot < pose.size(); ++slot)
            pose[slot] = Mix(ChannelAt(slot), leaving[slot], pose[slot], own.fadeElapsed / own.fadeDuration);
    }
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        bones[bone].Apply(std::span(pose).subspan(bone * AnimationTrack::channelCount, AnimationTrack::channelCount),
                          *controller);
    }
}
