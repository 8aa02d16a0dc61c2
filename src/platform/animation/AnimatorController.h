#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationTrack.h"
#include "platform/core/Ref.h"

class Sprite;
class StateBehaviour;

enum class ParameterType { float_, int_, bool_, trigger };

/// The clips, parameters and state machines of a file in assets/animations, as docs/animation.md describes them.
class AnimatorController final : public Object {
public:
    static constexpr int none = -1;

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::trigger;
        float initial = 0;
    };

    struct ClipEvent {
        float time = 0;
        std::string call;
        std::optional<std::string> argument;
    };

    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<AnimationTrack> tracks;
        std::vector<ClipEvent> events;
    };

    struct Condition {
        enum class Test { above, below, is, isnt };

        bool Holds(float actual) const;

        int parameter = none;
        Test test = Test::isnt;
        float value = 0;
    };

    struct Transition {
        int target = none;
        std::vector<Condition> conditions;
        /// The normalized time that the state must have reached.
        float after = 0;
        float fade = 0;
        /// For a transition from any state: the states that it is not taken from.
        std::vector<int> except;
    };

    struct State {
        std::string name;
        int hash = 0;
        int clip = none;
        float speed = 1;
        int speedParameter = none;
        std::vector<Transition> transitions;
        std::vector<Ref<StateBehaviour>> behaviours;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        bool additive = false;
        /// The first is where the layer begins.
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    /// Never 0.
    static int Hash(std::string_view name);
    /// The index, or `none`.
    int FindParameter(std::string_view name) const;

    std::string path;
    std::vector<Parameter> parameters;
    std::vector<Clip> clips;
    std::vector<Layer> layers;
    /// What the tracks' `bone` and the values of their sprite channel count in.
    std::vector<std::string> bones;
    std::vector<Ref<Sprite>> sprites;
    /// A pose in which no clip plays.
    std::vector<float> neutralPose;
};
