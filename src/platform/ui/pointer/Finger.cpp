#include "platform/ui/pointer/Finger.h"

#include "platform/render/Screen.h"
#include "platform/ui/pointer/HitTest.h"

namespace {

/// How far a finger may slip, in reference pixels, and still tap.
constexpr float slip = 12;

}  // namespace

Finger::Finger(int id, Vec2 position, Ref<SceneObject> hit)
    : event{.finger = id, .position = position, .pressPosition = position},
      hit(hit),
      pressed(Handlers<PressHandler>::Above(hit)),
      clickTarget(pressed.Owner()),
      clickPath(clickTarget ? clickTarget->Path() : "") {
    Handlers<DragHandler>::Above(hit).Send(&DragHandler::OnDragReady, event);
    pressed.Send(&PressHandler::OnPointerDown, event);
}

bool Finger::HasLeftPressPoint() const {
    return glm::distance(event.position, event.pressPosition) > slip * Screen::Size().y / Screen::referenceSize.y;
}

void Finger::Move(Vec2 position) {
    if (position == event.position) return;
    event.delta = position - event.position;
    event.position = position;
    if (!hasDragged) TryBeginDrag();
    dragged.Send(&DragHandler::OnDrag, event);
}

void Finger::TryBeginDrag() {
    const bool far = HasLeftPressPoint();
    dragged = Handlers<DragHandler>::Above(hit, [&](const DragHandler& handler) {
        return (far || handler.DragsAtOnce()) && handler.AcceptsDrag(event.position - event.pressPosition);
    });
    if (!dragged) return;
    hasDragged = true;
    event.dragged = dragged.Owner();
    if (pressed.Owner() != dragged.Owner()) EndPress();
    dragged.Send(&DragHandler::OnDragBegin, event);
}

bool Finger::IsOverPressed(const Handlers<PressHandler>& under) const {
    if (!under) return false;
    if (clickTarget.WasDestroyed()) return !HasLeftPressPoint() && under.Owner()->Path() == clickPath;
    return pressed && under.Owner() == clickTarget;
}

void Finger::Lift(Vec2 position) {
    Move(position);
    const Ref<SceneObject> over = HitTest(position);
    const auto under = Handlers<PressHandler>::Above(over);
    const bool clicks = !hasDragged && IsOverPressed(under);
    EndPress();
    if (clicks && under.AreListening()) under.Send(&PressHandler::OnClick, event);
    if (dragged) Handlers<DropHandler>::Above(over).Send(&DropHandler::OnDrop, event);
    EndDrag();
}

void Finger::Cancel() {
    EndPress();
    EndDrag();
}

void Finger::LetGoOfHidden() {
    if (!pressed.AreListening()) EndPress();
    if (!dragged.AreListening()) EndDrag();
}

void Finger::EndPress() {
    std::exchange(pressed, {}).Send(&PressHandler::OnPointerUp, event);
}

void Finger::EndDrag() {
    std::exchange(dragged, {}).Send(&DragHandler::OnDragEnd, event);
}
