#pragma once

#include "platform/ui/pointer/Handlers.h"
#include "platform/ui/pointer/PointerHandlers.h"

/// One finger from its press to its lift, with the handlers that it has captured.
class Finger {
public:
    /// Presses `hit`.
    Finger(int id, Vec2 position, Ref<SceneObject> hit);

    void Move(Vec2 position);
    void Lift(Vec2 position);
    /// Ends the press and the drag without a click or a drop.
    void Cancel();
    /// Ends a press or a drag whose handlers were hidden or disabled.
    void LetGoOfHidden();

private:
    bool HasLeftPressPoint() const;
    bool IsOverPressed(const Handlers<PressHandler>& under) const;
    void TryBeginDrag();
    void EndPress();
    void EndDrag();

    PointerEvent event;
    Ref<SceneObject> hit;
    Handlers<PressHandler> pressed;
    Handlers<DragHandler> dragged;
    /// Kept apart from the handlers, so that an element rebuilt under a resting finger still gets its click.
    Ref<SceneObject> clickTarget;
    std::string clickPath;
    bool hasDragged = false;
};
