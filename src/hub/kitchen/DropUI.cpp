/*
 * Passes each drop that carries an object on to the listeners of `onDrop`.
 */
#include "hub/kitchen/DropUI.h"

void DropUI::Describe(Type<DropUI>& type) {
    type.Field("onDrop", &DropUI::onDrop);
}
REGISTER_TYPE(DropUI);

void DropUI::OnDrop(const PointerEvent& event) {
    if (event.dragged) onDrop.Raise(event.dragged);
}
