/*
 * Registers the press relay, makes it require a RectTransform and exposes its three events by name
 * as fields.
 */
#include "platform/ui/pointer/PointerTrigger.h"

#include "platform/ui/RectTransform.h"

REGISTER_TYPE(PointerTrigger);

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Requires<RectTransform>();
    type.Field("onPointerDown", &PointerTrigger::onPointerDown);
    type.Field("onPointerUp", &PointerTrigger::onPointerUp);
    type.Field("onPointerClick", &PointerTrigger::onPointerClick);
}
