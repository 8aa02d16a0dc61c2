#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"
#include "platform/ui/pointer/PointerHandlers.h"

class BondWindow;
class Canvas;
class Image;
class Label;
class RectTransform;

/// The head-pat area over the bond window's portrait: a hand follows the finger, and every 1500 units that it strokes
/// give the shown hero a point of bond, three times a day.
class HandPatBox final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<HandPatBox>& type);

    static constexpr float strokePerPat = 1500;

    /// The shown hero's pats today.
    int PatCount() const;
    void SetPatCount(int value);
    void RefreshPatCount();
    void PlayShakeAnimation();
    void DoneShakeAnimation();

    float Value() const { return value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void MoveHand(Vec2 screenPoint);

    Ref<SceneObject> handPat;
    Ref<SceneObject> heartStream;
    Ref<Image> patBar;
    Ref<Label> patCountText;
    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    float value = 0;
    Vec2 lastPos{0};
    Ref<BondWindow> bondWindow;
    Tween characterShakeAnimation;
};
