/*
 * Works out an element's rectangle around its pivot, from the parent's rectangle or from a slot
 * given by layout. Setters that change placement go through Replace, which alerts the arranging
 * parent, queues layout and calls Place; Place gets its area from Region and carries a changed
 * rectangle down to the children. LocalRect flushes pending layout before it answers. The anchored
 * position is not stored but is the local position less `anchorPoint`, so the order in which those
 * two change matters.
 */
#include "platform/ui/RectTransform.h"

#include <limits>

#include "platform/ui/layout/LayoutGroup.h"

REGISTER_TYPE(RectTransform);

namespace {

Rect BoxAround(Rect area, const auto& map) {
    constexpr float far = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner sets both ends. All four corners count, since under
    // rotation two opposite ones need not bound the box.
    Rect box{Vec2(far), Vec2(-far)};
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 point = map(Vec3(corner, 0));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("size", &RectTransform::size);
    type.Field("width", [](RectTransform& self) -> Length& { return self.size.width; }).Alias();
    type.Field("height", [](RectTransform& self) -> Length& { return self.size.height; }).Alias();
    type.Field("margin", &RectTransform::margin);
    type.Field("minSize", &RectTransform::minSize);
    type.Field("maxSize", &RectTransform::maxSize);
    type.Field("grow", &RectTransform::grow);
    type.Field("ignoreLayout", &RectTransform::ignoreLayout);
    type.Field("anchorPoint", &RectTransform::anchorPoint);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Self().SetLocalPosition({anchorPoint + value, Self().LocalPosition().z});
}

Rect RectTransform::LocalRect() {
    if (!placed) Place();
    FlushLayout();
    return rect;
}

void RectTransform::SetExtent(Extent value) {
    if (size.width == value.width && size.height == value.height) return;
    size = value;
    Replace();
}

void RectTransform::SetAnchors(Anchors value) {
    // Fixes the pivot while the old anchors still stand, because an unset one follows them: (0, 1)
    // at the top left would become (0.5, 0.5) once stretched both ways.
    pivot = Alignment{Pivot()};
    anchor = value;
    Replace();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = Alignment{value};
    Replace();
}

void RectTransform::SetMargin(Edges value) {
    margin = value;
    Replace();
}

void RectTransform::CopyPlacement(const RectTransform& other) {
    anchor = other.anchor;
    pivot = other.pivot;
    size = other.size;
    margin = other.margin;
    Replace();
    // Comes after Replace, which may move the anchor point that this offset is measured from.
    SetAnchoredPosition(other.AnchoredPosition());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    // Called for its effect: pending layout may still move the object.
    LocalRect();
    return Self().ToLocal({screenPoint, Self().Position().z});
}

Vec2 RectTransform::ScreenToParent(Vec2 screenPoint) {
    LocalRect();
    const Ref<SceneObject> parent = Self().Parent();
    return parent ? Vec2(parent->ToLocal({screenPoint, parent->Position().z})) : screenPoint;
}

Rect RectTransform::ScreenRect() {
    return BoxAround(LocalRect(), [this](Vec3 corner) { return Self().ToWorld(corner); });
}

Rect RectTransform::RectIn(const SceneObject& space) {
    return BoxAround(LocalRect(), [&](Vec3 corner) { return space.ToLocal(Self().ToWorld(corner)); });
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Self().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetSlot(Rect value) {
    slot = value;
    Place();
}

void RectTransform::OnAttached(Keep keep) {
    // Saved first, since Replace may shift the position along with the anchor point.
    const Vec3 position = Self().LocalPosition();
    slot.reset();
    Replace();
    if (keep == Keep::localPose) return;
    Arranger() ? SetAnchoredPosition(Vec2(0)) : Self().SetLocalPosition(position);
}

Rect RectTransform::Region() {
    if (slot) return *slot;
    const Ref<RectTransform> parent = ParentRect();
    // An unplaced parent still has an empty rectangle, so it is placed first, and its own parents
    // before it in the same way.
    if (parent && !parent->placed) parent->Place();
    const Rect inner = margin.Shrink(parent ? parent->rect : Rect{});
    // Between 0 and 200, anchors of 0.25 and 0.75 give 50 to 150; equal anchors give a point.
    Rect region{glm::mix(inner.min, inner.max, anchor.min), glm::mix(inner.min, inner.max, anchor.max)};
    for (const int axis : {0, 1}) {
        if (!size[axis].Fills() || anchor.Stretches(axis)) continue;
        region.min[axis] = inner.min[axis];
        region.max[axis] = inner.max[axis];
    }
    return region;
}

void RectTransform::Place() {
    const Rect region = Region();
    const Vec2 point = region.min + region.Size() * Pivot();
    if (point != anchorPoint) {
        // Read against the old anchor point and written back against the new one, so the offset
        // survives: local 110 at anchor 100 becomes 160 at anchor 150.
        const Vec2 offset = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(offset);
    }

    // Margins wider than the parent would make the size negative.
    Vec2 extent = glm::max(region.Size(), Vec2(0));
    for (const int axis : {0, 1}) {
        if (slot || anchor.Stretches(axis) || size[axis].Fills()) continue;
        extent[axis] = size[axis].IsFixed() ? size[axis].value : measured[axis];
    }
    // A centred pivot and 100 by 40 give -50 to 50 and -20 to 20.
    const Rect area{-Pivot() * extent, (1.0f - Pivot()) * extent};
    // Children depend on this rectangle and not on where the element stands, so a mere move stops
    // here. `placed` lets a first, empty rectangle through.
    if (placed && area == rect) return;
    placed = true;
    // Stored before the children are placed, as their Region reads it.
    rect = area;
    QueueLayout();
    for (int i = 0; i < Self().ChildCount(); ++i) {
        if (const auto child = Self().Child(i).GetComponent<RectTransform>()) child->Place();
    }
}

void RectTransform::Replace() {
    if (const Ref<RectTransform> arranger = Arranger()) arranger->InvalidateLayout();
    // Queued here as well, since Place queues nothing when the rectangle stays the same.
    QueueLayout();
    Place();
}
