/*
 * Routes a tap that Pressable has let through to the same event that code raises with Click, which
 * skips the usability check and onAnyClick.
 */
#include "platform/ui/controls/Button.h"

REGISTER_TYPE(Button);

void Button::Describe(Type<Button>& type) {
    type.Base<Pressable>();
    type.Field("onClick", &Button::onClick);
    type.Action("Click", &Button::Click);
}
