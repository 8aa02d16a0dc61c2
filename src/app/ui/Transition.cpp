/*
 * Moves an element between the look it has when first set up and a hidden look built from the
 * `from...` fields. `SetUp()` does its work once, for whichever call needs it first, and records
 * the shown look before `Init()` overwrites it. Shows and hides both end in `Play()`, a routine
 * that waits out the delay, starts the tweens towards one of the two looks, waits for their
 * duration and then loops, stays or deactivates the element. Stacked delays share one static sum,
 * which is cleared in late update.
 */
#include "app/ui/Transition.h"

#include "platform/scene/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace {

/// Keeps a hidden scale of zero invertible.
constexpr float leastScale = 0.00001f;

// Compares squared lengths, so vectors less than 0.00001 apart count as equal. A `fromScale` of
// 0.9 on one axis gives 0.01 against 1 and therefore scales.
bool Differs(Vec3 left, Vec3 right) {
    return glm::dot(left - right, left - right) >= 1e-10f;
}

}  // namespace

void Transition::Describe(Type<Transition>& type) {
    type.Field("canvasGroup", &Transition::canvasGroup);
    type.Field("image", &Transition::image);
    type.Field("delay", &Transition::delay);
    type.Field("stackDelay", &Transition::stackDelay);
    type.Field("duration", &Transition::duration);
    type.Field("playOnCreate", &Transition::playOnCreate);
    type.Field("fromAlpha", &Transition::fromAlpha);
    type.Field("fromRotation", &Transition::fromRotation);
    type.Field("fromPos", &Transition::fromPos);
    type.Field("fromScale", &Transition::fromScale);
    type.Field("useWorldPos", &Transition::useWorldPos);
    type.Field("loop", &Transition::loop);
    type.Field("realTime", &Transition::realTime);
    type.Field("easeType", &Transition::easeType);
    type.Field("onStart", &Transition::onStart);
    type.Field("onComplete", &Transition::onComplete);
    type.Action("StartTransition", static_cast<void (Transition::*)()>(&Transition::StartTransition));
    type.Action("OutTransition", static_cast<void (Transition::*)(bool)>(&Transition::OutTransition));
    type.Action("OutTrainsitionParentOnly", &Transition::OutTrainsitionParentOnly);
    type.Action("Init", &Transition::Init);
}

void Transition::Show(SceneObject& element) {
    if (const Ref<Transition> transition = element.GetComponent<Transition>()) return transition->StartTransition();
    element.SetActive(true);
}

void Transition::Hide(SceneObject& element) {
    if (const Ref<Transition> transition = element.GetComponent<Transition>()) return transition->OutTransition(false);
    element.SetActive(false);
}

void Transition::ShowAlone(SceneObject& element) {
    element.SetActive(true);
    if (const Ref<Transition> transition = element.GetComponent<Transition>()) transition->StartTransition(false);
}

void Transition::HideAlone(SceneObject& element, bool stayActive) {
    if (const Ref<Transition> transition = element.GetComponent<Transition>()) {
        return transition->OutTransition(stayActive, false);
    }
    if (!stayActive) element.SetActive(false);
}
REGISTER_TYPE(Transition);

void Transition::StartTransition(bool isParent) {
    SetEnabled(true);
    loopCount = 0;
    // Activation runs `OnEnable()`, which calls back here with the element active, so the rest is
    // left to that call. Before the first setup `OnEnable()` returns early, and `OnStart()` gets
    // here through `SetUp()` instead.
    if (playOnCreate && !Self().IsActive()) return Self().SetActive(true);

    CompleteTweens();
    tweenerPos.Kill();
    // The hidden look goes on before the activation below, or the element could appear in its
    // shown look first.
    Init();
    if (canvasGroup) canvasGroup->SetBlocksPointer(true);
    Self().SetActive(true);
    if (isParent) {
        // Each descendant plays alone, since `true` would have nested transitions started again by
        // the ones above them.
        for (const Ref<Transition>& descendant : Descendants()) descendant->StartTransition(false);
    }
    // Every leg, since any hide that is still under way would close the element again.
    StopRoutines();
    StartRoutine(Play(false, true));
}

void Transition::OutTransition(bool activate) {
    // Returns before a routine starts, so a hide under an inactive ancestor raises no `onComplete`
    // and leaves the element's own active flag as it was.
    if (!Self().IsActiveInHierarchy()) return;
    SetUp();
    CompleteTweens();
    if (canvasGroup) canvasGroup->SetBlocksPointer(false);
    OutTransition(activate, true);
}

// Unlike the overload above, this neither completes running tweens nor changes whether the group
// blocks the pointer. `HideAlone()` and the descendants of a hidden element come straight here.
void Transition::OutTransition(bool activate, bool isParent) {
    if (!Self().IsActiveInHierarchy()) return;
    SetUp();
    if (isParent) {
        // Descendants stay active, so that switching off the top element is enough and its next
        // show finds them again.
        for (const Ref<Transition>& descendant : Descendants()) descendant->OutTransition(true, false);
    }
    StartRoutine(Play(true, activate));
}

// `hidden` is read back after the changes, so it holds what was really applied, `leastScale`
// included. With a shown y of 100 and a `fromPos` y of -50 the hidden y is 50; with `useWorldPos`
// it is -50.
void Transition::Init() {
    SetUp();
    if (Moves()) SetFlexiblePosition(useWorldPos ? fromPos : shown.position + fromPos);
    Self().SetLocalAngles(fromRotation);
    if (Scales()) Self().SetLocalScale(fromScale + leastScale);
    if (canvasGroup) canvasGroup->SetAlpha(fromAlpha);
    if (image) image->SetAlpha(fromAlpha);
    hidden = {fromAlpha, FlexiblePosition(), Self().LocalAngles(), Self().LocalScale()};
}

void Transition::OnEnable() {
    if (!set) return;
    // Three stacking elements with a delay of 0.1 that are enabled in one frame wait 0.1, 0.2 and
    // 0.3. `useDelay` is set here alone, so a later `SetDelay()` counts from the next enable.
    useDelay = stackDelay ? (stackedDelay += delay) : delay;
    if (playOnCreate) StartTransition();
}

void Transition::SetUp() {
    // The flag is raised before the work because `Init()` calls back into this method.
    if (std::exchange(set, true)) return;
    rectTransform = GetComponent<RectTransform>();
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup) {
        shown.alpha = canvasGroup->Alpha();
    } else if ((image = GetComponent<Image>())) {
        Tweens::CrossFade(*image, 1, 1);
        shown.alpha = image->Alpha();
    }
    shown.position = FlexiblePosition();
    shown.rotation = Self().LocalAngles();
    shown.scale = Self().LocalScale();
    Init();
    // An enable before the setup did nothing, so its delay and automatic show are made up for
    // here.
    OnEnable();
}

Routine Transition::Play(bool isOut, bool activate) {
    bool interactable = true;
    if (isOut && canvasGroup) {
        interactable = canvasGroup->IsInteractable();
        canvasGroup->SetInteractable(false);
    }
    // A hide waits half as long: with a `useDelay` of 0.4 a show waits 0.4 and a hide 0.2.
    if (useDelay > 0) co_await Wait::RealSeconds(isOut ? useDelay / 2 : useDelay);
    if (!isOut) onStart.Raise();
    TweenTo(isOut ? hidden : shown);
    co_await Wait::RealSeconds(duration);

    if (canvasGroup) canvasGroup->SetInteractable(interactable);
    onComplete.Raise();
    // With a `loop` of 2 a show plays in, out and in: the count is 0 and then 1 after the first
    // two legs, which start another, and 2 after the third, which ends it.
    if (loopCount < loop || loop < 0) {
        StartRoutine(Play(!isOut, true));
    } else if (isOut && !activate) {
        Self().SetActive(false);
    }
    ++loopCount;
}

void Transition::TweenTo(const Look& look) {
    if (canvasGroup) Tweens::Fade(*canvasGroup, look.alpha, duration).SetRealTime(realTime);
    if (image) Tweens::Fade(*image, look.alpha, duration).SetRealTime(realTime);
    if (Moves()) {
        // The move has a handle of its own, so that a new one can end its predecessor before both
        // write the position.
        tweenerPos.Kill();
        tweenerPos = Tween::To(
            this, [this] { return FlexiblePosition(); }, [this](Vec3 value) { SetFlexiblePosition(value); },
            look.position, duration);
        tweenerPos.SetEase(easeType).SetRealTime(realTime);
    }
    Tweens::Rotate(Self(), look.rotation, duration).SetRealTime(realTime);
    if (Scales()) Tweens::Scale(Self(), look.scale, duration).SetRealTime(realTime);
}

void Transition::CompleteTweens() {
    Tween::KillAll(Self(), true);
    if (canvasGroup) Tween::KillAll(canvasGroup, true);
    if (image) Tween::KillAll(image, true);
}

// Leaves this element out, or a show or hide with `isParent` would play it twice.
std::vector<Ref<Transition>> Transition::Descendants() const {
    std::vector<Ref<Transition>> all = Self().GetComponentsInChildren<Transition>();
    std::erase(all, this);
    return all;
}

bool Transition::Moves() const {
    // With `useWorldPos` a zero `fromPos` is a real place to come from, not a missing offset.
    return useWorldPos || Differs(fromPos, Vec3(0));
}

bool Transition::Scales() const {
    return Differs(fromScale, Vec3(1));
}

Vec3 Transition::FlexiblePosition() const {
    // Anchored positions are flat, so z is 0 for UI elements; others use their world position.
    // Setter and getter must choose alike, as `shown` and `hidden` pass through both.
    return rectTransform ? Vec3(rectTransform->AnchoredPosition(), 0) : Self().Position();
}

void Transition::SetFlexiblePosition(Vec3 value) {
    if (rectTransform) {
        rectTransform->SetAnchoredPosition(value);
    } else {
        Self().SetPosition(value);
    }
}
