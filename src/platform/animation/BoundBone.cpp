/*
 * Ties one object of a model to the channels that an animator works out for it. The constructor
 * records the rest pose, and Apply combines it with the channels: position and rotation are added
 * to it, scale and colour multiply it, and a negative sprite or active value brings the rest value
 * back. `applied` holds the last channels, and comparing with it decides which properties are
 * written at all.
 */
#include "platform/animation/BoundBone.h"

#include "platform/animation/AnimatorController.h"
#include "platform/core/types/Values.h"
#include "platform/render/Sprite.h"

namespace {

float At(std::span<const float> channels, Channel channel) {
    return channels[static_cast<size_t>(channel)];
}

}  // namespace

// Listed so that the copy of a model in mid-motion knows its rest pose.
void BoundBone::Describe(Type<BoundBone>& type) {
    type.Field("object", &BoundBone::object);
    type.Field("position", &BoundBone::position);
    type.Field("angles", &BoundBone::angles);
    type.Field("scale", &BoundBone::scale);
    type.Field("color", &BoundBone::color);
    type.Field("active", &BoundBone::active);
    type.Field("sprite", &BoundBone::sprite);
    type.Field("applied", &BoundBone::applied);
}

// Components are tried in order, and one whose field of that name does not come out as a T is
// passed over for the next.
template <class T>
T* BoundBone::FieldOf(std::string_view name) const {
    for (const auto& component : object->Components()) {
        const ValueView fields = ValueView::Of(*component);
        if (!fields.type->As<TypeInfo>().FindField(name)) continue;
        if (T* field = fields.At(name).As<T>()) return field;
    }
    return nullptr;
}

BoundBone::BoundBone(SceneObject& target)
    : object(target),
      angles(target.LocalAngles()),
      position(target.LocalPosition()),
      scale(target.LocalScale()),
      active(target.IsActive()) {
    if (const auto* own = FieldOf<Color>("color")) color = *own;
    // A separate alpha field overrules the alpha of the colour, as it does when ApplyColor writes.
    if (const auto* own = FieldOf<float>("alpha")) color.a = *own;
    if (const auto* own = FieldOf<Ref<Sprite>>("sprite")) sprite = *own;
    // Starting from neutral means that the first Apply leaves alone whatever the clips do not
    // move.
    for (size_t i = 0; i < applied.size(); ++i) applied[i] = AnimationTrack::Neutral(static_cast<Channel>(i));
}

Ref<SceneObject> BoundBone::Find(SceneObject& root, std::string_view path) {
    // The first pass goes down through active children only; the second takes in the inactive
    // ones, so they are found only when the first fails.
    for (const bool activeOnly : {true, false}) {
        std::vector<SceneObject*> queue{&root};
        // The queue grows during the walk, which makes it go level by level and is why it is
        // walked by index.
        for (size_t next = 0; next < queue.size(); ++next) {
            SceneObject& parent = *queue[next];
            if (Ref<SceneObject> found = parent.Find(path)) return found;
            for (int i = 0; i < parent.ChildCount(); ++i) {
                if (parent.Child(i).IsActive() || !activeOnly) queue.push_back(&parent.Child(i));
            }
        }
    }
    return nullptr;
}

void BoundBone::Apply(std::span<const float> channels, const AnimatorController& controller) {
    if (!object || std::ranges::equal(channels, applied)) return;
    // The old channels are needed after `applied` is overwritten, since `changed` compares with
    // them.
    const auto before = applied;
    std::ranges::copy(channels, applied.begin());
    const auto at = [channels](Channel channel) { return At(channels, channel); };
    // Covers first to last inclusive, so it relies on the channels of a group being neighbours in
    // the enum. A change of x alone rewrites y and z as well.
    const auto changed = [&](Channel first, Channel last) {
        const auto from = static_cast<size_t>(first), to = static_cast<size_t>(last) + 1;
        return !std::equal(channels.begin() + from, channels.begin() + to, before.begin() + from);
    };

    if (changed(Channel::x, Channel::z))
        object->SetLocalPosition(position + Vec3(at(Channel::x), at(Channel::y), at(Channel::z)));
    if (changed(Channel::rotation, Channel::rotation)) {
        const float roll = angles.z + at(Channel::rotation);
        // A rest pose without tilt needs just a turn about z: rest 30 and channel 15 give 45
        // degrees.
        const bool flat = angles.x == 0 && angles.y == 0;
        object->SetLocalRotation(flat ? glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1))
                                      : FromEuler({angles.x, angles.y, roll}));
    }
    if (changed(Channel::scaleX, Channel::scaleY))
        object->SetLocalScale(scale * Vec3(at(Channel::scaleX), at(Channel::scaleY), 1));
    if (changed(Channel::red, Channel::alpha)) ApplyColor(channels);
    if (changed(Channel::sprite, Channel::sprite)) {
        const float index = at(Channel::sprite);
        if (auto* own = FieldOf<Ref<Sprite>>("sprite"))
            *own = index < 0 ? sprite : controller.sprites[static_cast<size_t>(index)];
    }
    if (changed(Channel::active, Channel::active))
        object->SetActive(at(Channel::active) < 0 ? active : at(Channel::active) > 0);
}

void BoundBone::ApplyColor(std::span<const float> channels) const {
    const Color tinted = color * Color{At(channels, Channel::red), At(channels, Channel::green),
                                       At(channels, Channel::blue), At(channels, Channel::alpha)};
    // Where a float alpha field exists, only the opacity is written, and the colour field is left
    // as it is.
    if (auto* alpha = FieldOf<float>("alpha")) {
        *alpha = tinted.a;
    } else if (auto* own = FieldOf<Color>("color")) {
        *own = tinted;
    }
}
