#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandlers.h"

class RectTransform;

/// The ways in which a scroll view moves.
enum class ScrollAxes { vertical, horizontal, both };

/// Lets the player drag `content` about within its parent, which usually has a `Mask`. It glides on when let go and
/// springs back from beyond the ends, in real time.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const;
    bool Scrolls(int axis) const { return scroll != (axis == 0 ? ScrollAxes::vertical : ScrollAxes::horizontal); }
    bool IsMoving() const;

    /// How far it is scrolled, from (0, 0) at the top left to (1, 1) at the bottom right.
    Vec2 Progress() const;
    void SetProgress(Vec2 value);
    void ScrollToStart() { SetProgress(Vec2(0)); }
    void ScrollToEnd() { SetProgress(Vec2(1)); }
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void ScrollTo(Ref<SceneObject> item);

private:
    void OnEnable() override { ShowState(); }
    void OnLateUpdate() override;
    void OnDisable() override { velocity = Vec2(0); }

    bool AcceptsDrag(Vec2 direction) const override;
    void OnDragReady(const PointerEvent&) override { velocity = Vec2(0); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    /// The anchored positions that the content may rest at.
    Rect Range() const;
    void JumpTo(Vec2 position);
    void Glide(float seconds);
    void ShowState() const;

    Ref<RectTransform> content;
    ScrollAxes scroll = ScrollAxes::vertical;
    /// Stretched over the share of its parent that is in view; hidden when everything fits.
    Ref<RectTransform> thumb;
    /// Shown while the content has no active child.
    Ref<SceneObject> emptyNote;

    std::optional<int> finger;
    /// From the finger to the content's anchored position.
    Vec2 grip{0};
    Vec2 lastPosition{0};
    Vec2 velocity{0};
};
