#pragma once

#include <span>

#include "platform/animation/AnimationTrack.h"
#include "platform/scene/Component.h"

class AnimatorController;
class Sprite;

/// An object that an animator moves, with the rest pose that it had when it was found.
class BoundBone {
public:
    static void Describe(Type<BoundBone>& type);

    BoundBone() = default;
    explicit BoundBone(SceneObject& target);

    /// The nearest object below `root`, active ones first, at which the path begins; "." is the root.
    static Ref<SceneObject> Find(SceneObject& root, std::string_view path);

    const Ref<SceneObject>& Target() const { return object; }
    /// Writes the channels that differ from the last call's, so that code is free to set whatever no clip moves.
    void Apply(std::span<const float> channels, const AnimatorController& controller);

private:
    /// A field of one of the object's components.
    template <class T>
    T* FieldOf(std::string_view name) const;
    void ApplyColor(std::span<const float> channels) const;

    // What each frame reads first, the rest pose of the channels that rarely move last.
    Ref<SceneObject> object;
    std::array<float, AnimationTrack::channelCount> applied{};
    Vec3 angles{0};
    Vec3 position{0};
    Vec3 scale{1};
    Color color;
    Ref<Sprite> sprite;
    bool active = true;
};
