#pragma once

#include "platform/ui/controls/Control.h"

class Image;
class RectTransform;

/// A number within a range, shown by a filled image and a handle. One that is not interactable is a plain bar.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Clamps, and raises `onValueChanged` on a change.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float lowest, float highest);
    /// The value from 0 at the lowest to 1 at the highest.
    float Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

    Event<float> onValueChanged;

private:
    void OnCreate() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool DragsAtOnce() const override { return true; }
    bool AcceptsDrag(Vec2) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<Image> fill;
    /// Travels from one end of its parent to the other.
    Ref<RectTransform> handle;
};
