#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SceneObject;

/// What one finger is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// Since the last event of this finger.
    Vec2 delta;
    Vec2 pressPosition;
    /// The object whose drag handlers the finger is driving, if any.
    Ref<SceneObject> dragged;
};

// A component hears of touches by also deriving from these. A touch goes to the nearest object, from the one under the
// finger upwards, that has an enabled handler of the kind, and stays with it until the finger lifts. An element with a
// handler and no graphic is touched anywhere in its rectangle.

/// Hears of presses. Every `OnPointerDown` gets its `OnPointerUp`, also when the element is hidden or disabled
/// meanwhile or when a list around it starts to scroll.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over the element without having dragged anything.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Hears of a finger that moves after pressing the element.
class DragHandler {
public:
    /// Whether a drag begins at the first movement rather than after a small distance, as a stick's should.
    virtual bool DragsAtOnce() const { return false; }
    /// Turning a drag down, by its direction, leaves it to a handler further up.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }

    /// A finger came down that may go on to drag.
    virtual void OnDragReady(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Hears of a drag that ends over the element, before the dragged object does.
class DropHandler {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

/// Hears of the mouse wheel.
class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};
