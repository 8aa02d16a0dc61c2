/*
 * Builds tweens from pairs of getters and setters on UI components. Most go through Property,
 * which binds such a pair to its owner and hands it to Tween::To. Morph instead runs a plain
 * amount from 0 to 1 and blends two poses that were recorded when it was called.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Slider.h"

namespace {

template <class Owner, class Value>
Tween Property(Ref<Object> target, Owner& owner, auto get, auto set, Value to, float duration) {
    // The target and the owner can differ: for a rectangle the target is its object, while the
    // values are read and written on the component. std::invoke lets callers pass member pointers
    // and lambdas alike.
    const Ref<Owner> kept = owner;
    return Tween::To(
        std::move(target), [kept, get] { return std::invoke(get, *kept); },
        [kept, set](Value value) { std::invoke(set, *kept, value); }, to, duration);
}

/// Where an element is, whatever its anchors.
struct Pose {
    explicit Pose(RectTransform& frame)
        : size(frame.Size()),
          pivot(frame.Pivot()),
          position(frame.Self().LocalPosition()),
          rotation(frame.Self().LocalRotation()),
          scale(frame.Self().LocalScale()) {}

    Vec2 size;
    Vec2 pivot;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

void Blend(RectTransform& frame, const Pose& from, const Pose& to, float amount) {
    // The anchors are replaced and the pivot and size set before the local position, which so has
    // the last word on where the element is.
    frame.SetAnchors({});
    frame.SetPivot(glm::mix(from.pivot, to.pivot, amount));
    frame.SetSize(glm::mix(from.size, to.size, amount));
    frame.Self().SetLocalPosition(glm::mix(from.position, to.position, amount));
    // Spherical blending keeps the rotation a unit quaternion and turns at an even rate, which a
    // blend of the components would not.
    frame.Self().SetLocalRotation(glm::slerp(from.rotation, to.rotation, amount));
    frame.Self().SetLocalScale(glm::mix(from.scale, to.scale, amount));
}

}  // namespace

Tween Tweens::Fade(CanvasGroup& group, float to, float duration) {
    return Property(group, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween Tweens::Fade(Graphic& graphic, float to, float duration) {
    return Property(graphic, graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Tweens::CrossFade(Graphic& graphic, float to, float duration) {
    return Property(graphic, graphic, &Graphic::RendererAlpha, &Graphic::SetRendererAlpha, to, duration);
}

Tween Tweens::Tint(Graphic& graphic, Color to, float duration) {
    return Property(graphic, graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Tweens::Fill(Image& image, float to, float duration) {
    return Property(image, image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

Tween Tweens::Slide(Slider& slider, float to, float duration) {
    return Property(slider, slider, &Slider::Value, &Slider::SetValue, to, duration);
}

Tween Tweens::MoveAnchored(RectTransform& frame, Vec2 to, float duration) {
    return Property(frame.Self(), frame, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                    duration);
}

Tween Tweens::MoveAnchored(RectTransform& frame, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    const auto set = [index](RectTransform& moved, float value) {
        // The position is read anew at every step, so the other axis keeps whatever value it has
        // been given meanwhile.
        Vec2 position = moved.AnchoredPosition();
        position[index] = value;
        moved.SetAnchoredPosition(position);
    };
    const auto get = [index](RectTransform& moved) { return moved.AnchoredPosition()[index]; };
    return Property(frame.Self(), frame, get, set, to, duration);
}

Tween Tweens::MoveAnchors(RectTransform& frame, Anchors to, float duration) {
    // Both corners travel as one vector, min in x and y and max in z and w, so that a single tween
    // moves all four numbers; the setter unpacks them in the same order.
    const auto get = [](RectTransform& moved) { return Vec4(moved.GetAnchors().min, moved.GetAnchors().max); };
    const auto set = [](RectTransform& moved, Vec4 value) {
        moved.SetAnchors({{value.x, value.y}, {value.z, value.w}});
    };
    return Property(frame.Self(), frame, get, set, Vec4(to.min, to.max), duration);
}

Tween Tweens::Resize(RectTransform& frame, Vec2 to, float duration) {
    return Property(frame.Self(), frame, &RectTransform::Size, &RectTransform::SetSize, to, duration);
}

Tween Tweens::Resize(RectTransform& frame, Axis axis, float to, float duration) {
    const bool across = axis == Axis::x;
    // Only the accessors of the chosen side are bound, so the tween never writes the other one.
    return Property(frame.Self(), frame, across ? &RectTransform::Width : &RectTransform::Height,
                    across ? &RectTransform::SetWidth : &RectTransform::SetHeight, to, duration);
}

// The way there is travelled with a fixed size, since anchors that stretch cannot be blended with ones that do not.
Tween Tweens::Morph(RectTransform& frame, RectTransform& model, float duration) {
    // Both poses are fixed at the call: a model that moves during the tween is not followed on the
    // way. Only the last step reads its placement again.
    const auto set = [moved = Ref(frame), goal = Ref(model), from = Pose(frame), to = Pose(model)](float amount) {
        Blend(*moved, from, to, amount);
        // If the model is gone by the end, the element stays at the last blended pose with the
        // anchors that Blend gave it.
        if (amount != 1 || !goal) return;
        moved->CopyPlacement(*goal);
        const Extent& extent = goal->GetExtent();
        // An automatic side could come out different for this element than for the model, so it is
        // pinned to the size recorded at the start: a model that was 240 wide gives a width of
        // 240.
        if (extent.width == Length::Auto()) moved->SetWidth(to.size.x);
        if (extent.height == Length::Auto()) moved->SetHeight(to.size.y);
    };
    return Tween::Between(frame.Self(), 0.0f, 1.0f, duration, set);
}
