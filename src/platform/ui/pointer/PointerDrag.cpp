/*
 * Registers the drag relay and makes it require a RectTransform.
 */
#include "platform/ui/pointer/PointerDrag.h"

#include "platform/ui/RectTransform.h"

REGISTER_TYPE(PointerDrag);

void PointerDrag::Describe(Type<PointerDrag>& type) {
    type.Requires<RectTransform>();
}
