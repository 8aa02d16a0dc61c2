/*
 * Moves an element with the finger, working in the local space of its parent. A press stores the
 * gap between finger and element, drags keep that gap, and the end of a drag reports the place
 * before any return to the start.
 */
#include "app/widgets/DragUI.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void DragUI::Describe(Type<DragUI>& type) {
    type.Requires<CanvasGroup>();
    type.Field("resetPosition", &DragUI::resetPosition);
    type.Field("onDrag", &DragUI::onDrag);
    type.Field("onPointerUp", &DragUI::onPointerUp);
}
REGISTER_TYPE(DragUI);

// Taken before the first enable, which already returns the element to its start.
void DragUI::OnCreate() {
    canvas = Self().GetComponentInParent<Canvas>();
    canvasGroup = GetComponent<CanvasGroup>();
    rectTransform = GetComponent<RectTransform>();
    startPos = rectTransform->AnchoredPosition();
}

void DragUI::OnEnable() {
    if (resetPosition) rectTransform->SetAnchoredPosition(startPos);
    // Undoes `OnDragBegin()` in case the element was disabled in mid drag.
    canvasGroup->SetBlocksPointer(true);
}

void DragUI::OnPointerDown(const PointerEvent& event) {
    // Keeps the element from jumping to the finger: pressed at (120, 50) with the element at (100,
    // 40), the gap is (20, 10), and a drag to (150, 60) puts it at (130, 50).
    delta = LocalPoint(event.position) - rectTransform->AnchoredPosition();
}

void DragUI::OnDragBegin(const PointerEvent&) {
    canvasGroup->SetBlocksPointer(false);
}

void DragUI::OnDrag(const PointerEvent& event) {
    rectTransform->SetAnchoredPosition(LocalPoint(event.position) - delta);
    onDrag.Raise(rectTransform->AnchoredPosition());
}

void DragUI::OnDragEnd(const PointerEvent&) {
    canvasGroup->SetBlocksPointer(true);
    // Raised before the reset, so that listeners learn where the element was let go.
    onPointerUp.Raise(rectTransform->AnchoredPosition());
    if (resetPosition) rectTransform->SetAnchoredPosition(startPos);
}

Vec2 DragUI::LocalPoint(Vec2 screenPoint) const {
    const Ref<SceneObject> parent = Self().Parent();
    const Ref<RectTransform> parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->ScreenToLocal(screenPoint) : screenPoint;
}
