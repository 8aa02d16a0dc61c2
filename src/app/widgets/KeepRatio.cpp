/*
 * Scales its object once at start by a factor taken from the shape of the root rectangle on
 * screen. A canvas or rectangle that was not set is looked up first, and without a rectangle of
 * some height the scale is left alone.
 */
#include "app/widgets/KeepRatio.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float referenceRatio = 16.0f / 9.0f;
constexpr float evenMatch = 0.5f;
constexpr float shrinkPerRatio = 0.3f;

}  // namespace

void KeepRatio::Describe(Type<KeepRatio>& type) {
    type.Field("initScale", &KeepRatio::initScale);
    type.Field("rootRect", &KeepRatio::rootRect);
    type.Field("canvasScaler", &KeepRatio::canvasScaler);
}
REGISTER_TYPE(KeepRatio);

void KeepRatio::OnStart() {
    if (!canvasScaler) canvasScaler = Self().GetComponentInParent<Canvas>();
    if (!rootRect && canvasScaler) rootRect = canvasScaler->Root().GetComponent<RectTransform>();
    if (!rootRect) return;
    const Vec2 size = rootRect->ScreenRect().Size();
    if (size.y <= 0) return;
    const float ratio = size.x / size.y;
    const bool even = canvasScaler && canvasScaler->Match() == evenMatch;
    // At 2:1 an evenly matched canvas gives 1 - 0.3 * 0.222 = 0.933, any other 1.778 / 2 = 0.889.
    // At 4:3 the even case shrinks too, to 0.867, while the other stays at 1.
    const float factor =
        even ? 1 - shrinkPerRatio * std::abs(referenceRatio - ratio) : std::min(referenceRatio / ratio, 1.0f);
    Self().SetLocalScale(initScale * factor);
}
