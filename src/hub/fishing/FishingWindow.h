#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"
#include "progression/inventory/ItemQty.h"

class Animator;
class ExpressionController;
class Slider;
class RectTransform;
class Weapon;

/// The pond's fishing: a sweeping selector picks the fish, a pull on the bite hooks it, and taps keep the bar on the
/// fish until it is reeled in. A catch costs bait; nothing else does.
class FishingWindow final : public Component {
public:
    static void Describe(Type<FishingWindow>& type);

    /// Stops the selector on a fish and casts; later presses wait for the window to open again.
    void SelectFish();
    void Pull();
    void Tap();
    /// Called by the hero's cast animation: the line goes out.
    void Cast();

    /// The fish that the selector stands on, of `count`.
    static int ChosenFish(float selectorValue, int count);

    Ref<Slider> barSlider;
    float tapPower = 0.05f;
    float fallSpeed = 0.02f;
    Ref<RectTransform> fishImage;
    float fishSpeed = 2;
    /// Seconds between bites, from and to.
    Vec2 fishWaitDelay{5, 10};
    float fishBiteDuration = 1;
    Ref<Slider> fishDistance;
    Ref<Slider> fishSelectorSlider;
    Ref<SceneObject> fishingGameplay;
    std::vector<ItemQty> fishes;
    ItemQty cost;
    Ref<SceneObject> fishChoice;
    Ref<SceneObject> fishBiteSign;
    Ref<SceneObject> pullButton;
    Ref<Weapon> fishingRodPref;
    /// The bobbing float; its parent is the buoy's body, and that one's parent the whole line.
    Ref<SceneObject> buoy;
    Ref<SceneObject> waterMask;
    Ref<SceneObject> castPoint;
    Ref<SceneObject> vfxBite;

    int fishSelected = 0;
    float fishTarget = 0;
    bool fishReady = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Routine FishWait();
    Routine FishingGameplay();
    void Caught();
    void SetBobSpeed(float factor);
    void SetFishHeight(float height);
    float FishHeight() const;
    SceneObject& Line() const;
    SceneObject& Hero() const;

    static constexpr float reelRate = 0.15f;
    static constexpr float catchReach = 0.2f;
    static constexpr float castTime = 1;
    static constexpr float throwDelay = 0.2f;
    static constexpr float catchDelay = 0.7f;
    /// How far left of the hero the buoy comes in.
    static constexpr float reelIn = 3;
    static constexpr float biteBob = 10;

    Vec3 buoyStartPos{0};
    Vec3 waterMaskStartPos{0};
    Ref<Weapon> fishingRodObj;
    Ref<Animator> playerAnimator;
    Ref<ExpressionController> expressionController;
    RoutineHandle fishWait;
    Tween selectorTween;
    Tween bobTween;
    bool selected = false;
    bool caught = false;
};
