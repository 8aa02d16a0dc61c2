#pragma once

#include "platform/scene/Component.h"

/// A table of named functions that the clips and states of an animator call, such as "attackExecute" or "cast".
class AnimationHelper final : public Component {
public:
    static void Describe(Type<AnimationHelper>& type);

    /// A name that the table lacks is logged as an error. An entry without listeners does nothing.
    void AnimationFunction(const std::string& functionName);

    OrderedMap<std::string, Event<>> listFunction;
};
