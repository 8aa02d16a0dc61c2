/*
 * Describes the mask's two settings, which CanvasPainter reads when it cuts children.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"

REGISTER_TYPE(Mask);

void Mask::Describe(Type<Mask>& type) {
    type.Requires<RectTransform>();
    type.Field("shaped", &Mask::shaped);
    type.Field("showShape", &Mask::showShape);
}
