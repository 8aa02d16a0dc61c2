#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/layout/Placement.h"

class LayoutContent;
class LayoutGroup;

/// Gives an object a rectangle, hung on its parent's by anchors or set by the parent's row, column or grid. The
/// object's local position is its pivot, so code and tweens may move it by either that or the anchored position.
/// On a canvas, world positions are screen pixels.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The pivot's offset from where anchors and margins, or the parent's layout, put it. A template writes it as
    /// `position`.
    Vec2 AnchoredPosition() const { return Vec2(Self().LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 value);

    /// The rectangle around the pivot. Reading it, or a size, brings pending layout up to date.
    Rect LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// A side that stretches between its anchors keeps doing so.
    void SetSize(Vec2 value) { SetExtent({Length::Fixed(value.x), Length::Fixed(value.y)}); }
    void SetWidth(float value) { SetExtent({Length::Fixed(value), size.height}); }
    void SetHeight(float value) { SetExtent({size.width, Length::Fixed(value)}); }
    const Extent& GetExtent() const { return size; }
    void SetExtent(Extent value);

    const Anchors& GetAnchors() const { return anchor; }
    /// Keeps the pivot and the anchored position.
    void SetAnchors(Anchors value);
    /// Unless it was set, the middle of the anchors: an element anchored top left hangs by its top left corner.
    Vec2 Pivot() const { return pivot ? pivot->point : (anchor.min + anchor.max) * 0.5f; }
    void SetPivot(Vec2 value);
    const Edges& Margin() const { return margin; }
    void SetMargin(Edges value);
    /// Takes over anchors, pivot, margins, size and anchored position.
    void CopyPlacement(const RectTransform& other);

    Vec2 ScreenToLocal(Vec2 screenPoint);
    /// A screen point in the parent's space, which is that of the local position.
    Vec2 ScreenToParent(Vec2 screenPoint);
    /// The upright box around the element on the screen.
    Rect ScreenRect();
    /// The upright box around the element in the space of another object.
    Rect RectIn(const SceneObject& space);
    Ref<RectTransform> ParentRect() const;

    /// The size that the element asks for: what is fixed, or else what its content needs.
    float PreferredWidth();
    float PreferredHeight(float width);
    /// Its share among the "fill" elements of a row or a column.
    float Grow() const { return grow; }
    bool IgnoresLayout() const { return ignoreLayout; }

    /// Says that the content wants another size. The work is done once, before anything is drawn or touched.
    void InvalidateLayout();
    /// Lays out this element and what it holds at once, also while an ancestor is hidden.
    void RebuildLayout();
    /// Does all pending layout.
    static void FlushLayout();
    /// For layout groups and canvases: the place in the parent's space that overrides anchors and size.
    void SetSlot(Rect value);

    /// Scales how the element and its children are drawn, about its middle, without moving anything.
    float DrawScale() const { return drawScale; }
    void SetDrawScale(float value) { drawScale = value; }

private:
    void OnCreate() override { Place(); }
    void OnEnable() override { InvalidateLayout(); }
    void OnAttached(Keep keep) override;
    void OnChildrenChanged() override;

    Ref<LayoutGroup> Group() const;
    LayoutContent* Content() const;
    /// The parent, when its layout group places this element.
    Ref<RectTransform> Arranger() const;
    float Limited(float length, int axis) const;
    /// What the element hangs on, in the parent's space: a point, a line or an area.
    Rect Region();

    /// Works out the rectangle from the parent's, and passes a change down. It measures nothing.
    void Place();
    void Replace();
    void QueueLayout();
    void LayOut();

    Anchors anchor;
    std::optional<Alignment> pivot;
    Extent size;
    Edges margin;
    Vec2 minSize{0};
    Vec2 maxSize{0};
    float grow = 1;
    bool ignoreLayout = false;
    /// Where the pivot would be, in the parent's space, at an anchored position of zero.
    Vec2 anchorPoint{0};

    Rect rect;
    std::optional<Rect> slot;
    Vec2 measured{0};
    std::optional<float> contentWidth;
    /// The height that the content needs (y) at one width (x).
    std::optional<Vec2> contentHeight;
    float drawScale = 1;
    bool placed = false;
    bool queued = false;
};
