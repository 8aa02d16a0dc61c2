/*
 * Turns strokes over the hero into bond. A press shows the hand and starts her reaction, drags
 * move the hand and add its path to value, and each full value pays one bond through BondWindow,
 * counts a pat in the hero's record and saves. The lift hides the hand and ends the reaction.
 * BondWindow supplies the hero, her bubble and her portrait, and a change of hero there starts the
 * stroke anew.
 */
#include "progression/bond/HandPatBox.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/hub/DataStorage.h"
#include "data/save/CharacterProgressSecure.h"
#include "data/save/SaveDataSecure.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "progression/bond/BondWindow.h"
#include "story/bubbles/BubbleChat.h"

REGISTER_TYPE(HandPatBox);

void HandPatBox::Describe(Type<HandPatBox>& type) {
    type.Field("handPat", &HandPatBox::handPat);
    type.Field("heartStream", &HandPatBox::heartStream);
    type.Field("patBar", &HandPatBox::patBar);
    type.Field("patCountText", &HandPatBox::patCountText);
    type.Field("bondWindow", &HandPatBox::bondWindow);
    type.Action("RefreshPatCount", &HandPatBox::RefreshPatCount);
    type.Action("PlayShakeAnimation", &HandPatBox::PlayShakeAnimation);
    type.Action("DoneShakeAnimation", &HandPatBox::DoneShakeAnimation);
}

void HandPatBox::OnCreate() {
    if (handPat) handPat->SetActive(false);
    canvas = Self().GetComponentInParent<Canvas>();
    rectTransform = GetComponent<RectTransform>();
    if (bondWindow) {
        bondWindow->onCharacterChanged.Subscribe(this, [this] {
            // A half-finished stroke belongs to the hero it was made on and is not carried over to
            // the next.
            value = 0;
            if (patBar) patBar->SetFillAmount(0);
            RefreshPatCount();
        });
    }
    RefreshPatCount();
}

// Counts pats already used. Without a window, save data or record it reports the maximum, so no
// pats are left and no bond is paid out.
int HandPatBox::PatCount() const {
    if (!bondWindow || !DataStorage::currentData) return CharacterProgressSecure::maxPatCount;
    const auto* record = DataStorage::currentData->charactersProgress.Find(bondWindow->SelectedCharacter());
    return record ? record->patCount : CharacterProgressSecure::maxPatCount;
}

void HandPatBox::SetPatCount(int count) {
    if (!bondWindow || !DataStorage::currentData) return;
    if (auto* record = DataStorage::currentData->charactersProgress.Find(bondWindow->SelectedCharacter()))
        record->patCount = count;
}

void HandPatBox::RefreshPatCount() {
    constexpr int most = CharacterProgressSecure::maxPatCount;
    // Shows what remains, not what is used: if the maximum were 10 and 3 were used, it would read
    // 7/10. A stored count above the maximum shows as 0.
    if (patCountText) patCountText->SetText(fmt::format("{}/{}", std::max(most - PatCount(), 0), most));
}

void HandPatBox::OnPointerDown(const PointerEvent& event) {
    if (heartStream) heartStream->SetActive(false);
    if (handPat) handPat->SetActive(true);
    MoveHand(event.position);
    // Taken after the hand has moved to the finger, so the jump from where it last lay does not
    // count as a stroke.
    if (handPat) lastPos = Vec2(handPat->LocalPosition());
    if (const Ref<BubbleChat> bubble = bondWindow ? bondWindow->Bubble() : nullptr) (void)bubble->Chat("pat", true);
    PlayShakeAnimation();
}

// The hand follows the finger even when the pats are used up; hearts, progress and bond then stop.
void HandPatBox::OnDrag(const PointerEvent& event) {
    MoveHand(event.position);
    const bool patsLeft = PatCount() < CharacterProgressSecure::maxPatCount;
    if (heartStream) heartStream->SetActive(patsLeft);
    if (!patsLeft || !handPat) return;
    const Vec2 position(handPat->LocalPosition());
    // Measures the hand after clamping, not the finger, so movement that leaves the hand at the
    // edge adds nothing. A path of strokePerPat in the local units of the hand's parent makes one
    // pat.
    value += glm::distance(lastPos, position) / strokePerPat;
    lastPos = position;
    if (value >= 1) {
        // The surplus is dropped: 0.9 plus a move worth 0.3 gives one pat and starts again at 0,
        // so one event pays at most one pat.
        value = 0;
        if (bondWindow) bondWindow->AddBond(1);
        SetPatCount(PatCount() + 1);
        RefreshPatCount();
        // Follows both the bond and the count, so that they are stored together.
        DataStorage::Save();
    }
    if (patBar) patBar->SetFillAmount(value);
}

// Leaves value alone, so a stroke broken off by lifting goes on at the next press. A press gets
// its lift even when the element is hidden meanwhile, so the reaction does not stay on.
void HandPatBox::OnPointerUp(const PointerEvent&) {
    if (handPat) handPat->SetActive(false);
    if (heartStream) heartStream->SetActive(false);
    if (const Ref<BubbleChat> bubble = bondWindow ? bondWindow->Bubble() : nullptr) bubble->ToNormal();
    DoneShakeAnimation();
}

// Places the hand under the finger but inside this element's rectangle. With a size of 200 by 100
// around a centre of (0, 0), the point (150, 20) becomes (100, 20).
void HandPatBox::MoveHand(Vec2 screenPoint) {
    if (!handPat || !rectTransform) return;
    const Ref<SceneObject> parent = handPat->Parent();
    const Ref<RectTransform> parentFrame = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentFrame) return;
    Vec2 point = parentFrame->ScreenToLocal(screenPoint);
    // The area's own frame, in the coordinates of the hand's parent.
    const Vec2 centre = parent == Ref(&Self()) ? rectTransform->LocalRect().Center() : Vec2(Self().LocalPosition());
    const Vec2 half = rectTransform->Size() / 2.0f;
    point = glm::clamp(point, centre - half, centre + half);
    handPat->SetLocalPosition({point, 0});
}

// A live figure plays her own reaction through the animator; a flat portrait is rocked by a tween
// instead.
void HandPatBox::PlayShakeAnimation() {
    const Ref<BubbleChat> bubble = bondWindow ? bondWindow->Bubble() : nullptr;
    if (const Ref<Animator> animator = bubble ? bubble->GetAnimator() : nullptr) return animator->SetBool("headpat", true);
    const Ref<Image> portrait = bondWindow ? bondWindow->Portrait() : nullptr;
    if (!portrait) return;
    // Ends a rocking still under way, so that two endless tweens do not turn the same picture.
    characterShakeAnimation.Kill();
    characterShakeAnimation =
        Tweens::Rotate(portrait->Self(), {0, 0, 3}, 0.25f).SetEase(Ease::inOutSine).SetLoops(-1, Loop::yoyo);
}

void HandPatBox::DoneShakeAnimation() {
    const Ref<BubbleChat> bubble = bondWindow ? bondWindow->Bubble() : nullptr;
    if (const Ref<Animator> animator = bubble ? bubble->GetAnimator() : nullptr) return animator->SetBool("headpat", false);
    characterShakeAnimation.Kill();
    // The killed tween leaves the picture at whatever angle it had reached, so it is set upright
    // here.
    if (const Ref<Image> portrait = bondWindow ? bondWindow->Portrait() : nullptr)
        portrait->Self().SetLocalAngles(Vec3(0));
}
