#include "platform/ui/controls/Slider.h"

#include "platform/ui/Image.h"

REGISTER_TYPE(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>();
    type.Field("value", &Slider::value);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("vertical", &Slider::vertical);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    value = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
    if (fill) fill->SetFillAmount(Fraction());
    if (!handle) return;
    Anchors anchors = handle->GetAnchors();
    anchors.min[vertical] = anchors.max[vertical] = Fraction();
    handle->SetAnchors(anchors);
}

void Slider::SetRange(float lowest, float highest) {
    minValue = lowest;
    maxValue = highest;
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const Ref<RectTransform> track = handle ? handle->ParentRect() : GetComponent<RectTransform>();
    const Rect area = track->LocalRect();
    const Vec2 along = (track->ScreenToLocal(event.position) - area.min) / area.Size();
    SetValue(glm::mix(minValue, maxValue, along[vertical]));
}
