/*
 * Runs one round of fishing, from choosing a fish to catching it. SelectFish stops the moving
 * selector and casts the rod; after a delay FishWait alternates waiting and bites, and a Pull
 * during a bite starts FishingGameplay, where taps keep a bar level with the fish. Caught then
 * pays the price and hands out the fish. The flags selected, fishReady and caught guard these
 * steps, and OnEnable resets them for the next round.
 */
#include "hub/fishing/FishingWindow.h"

#include <cmath>

#include "app/language/LanguageController.h"
#include "app/popup/PopUp.h"
#include "app/ui/Transition.h"
#include "app/widgets/AnimationHelper.h"
#include "combat/faces/ExpressionController.h"
#include "combat/player/PlayerController.h"
#include "combat/weapons/Weapon.h"
#include "data/utility/ExtendedBehaviour.h"
#include "data/utility/GlobalRandom.h"
#include "hub/lodge/LodgeController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/controls/Slider.h"
#include "progression/characters/AnimatorStateRestore.h"
#include "progression/inventory/Inventory.h"

namespace {

/// The selector sweeps the whole bar this often a second.
constexpr float sweepSpeed = 2;
// Up and towards positive x, which is the hero's side, as the water lies on the other.
constexpr Vec3 buoyThrow{6, 8, 0};
constexpr float bobHeight = 0.08f;
// Time for one way: the tween goes back and forth, so a full bob takes 1.2 seconds.
constexpr float bobTime = 0.6f;
/// The height of the buoy's stalk above its middle, where the line is tied.
constexpr float buoyTop = 0.5f;

}  // namespace

void FishingWindow::Describe(Type<FishingWindow>& type) {
    type.Field("barSlider", &FishingWindow::barSlider);
    type.Field("tapPower", &FishingWindow::tapPower);
    type.Field("fallSpeed", &FishingWindow::fallSpeed);
    type.Field("fishImage", &FishingWindow::fishImage);
    type.Field("fishSpeed", &FishingWindow::fishSpeed);
    type.Field("fishWaitDelay", &FishingWindow::fishWaitDelay);
    type.Field("fishBiteDuration", &FishingWindow::fishBiteDuration);
    type.Field("fishDistance", &FishingWindow::fishDistance);
    type.Field("fishSelectorSlider", &FishingWindow::fishSelectorSlider);
    type.Field("fishingGameplay", &FishingWindow::fishingGameplay);
    type.Field("fishes", &FishingWindow::fishes);
    type.Field("cost", &FishingWindow::cost);
    type.Field("fishChoice", &FishingWindow::fishChoice);
    type.Field("fishBiteSign", &FishingWindow::fishBiteSign);
    type.Field("pullButton", &FishingWindow::pullButton);
    type.Field("fishingRodPref", &FishingWindow::fishingRodPref);
    type.Field("buoy", &FishingWindow::buoy);
    type.Field("waterMask", &FishingWindow::waterMask);
    type.Field("castPoint", &FishingWindow::castPoint);
    type.Field("vfxBite", &FishingWindow::vfxBite);
    type.Action("SelectFish", &FishingWindow::SelectFish);
    type.Action("Pull", &FishingWindow::Pull);
    type.Action("Tap", &FishingWindow::Tap);
    type.Action("Cast", &FishingWindow::Cast);
}
REGISTER_TYPE(FishingWindow);

// Splits the selector's range evenly among the fish: with four, a value of 0.6 gives 2.4 and so
// fish 2. A value of exactly 1 would give 4 and is clamped to 3. The count must be at least 1.
int FishingWindow::ChosenFish(float selectorValue, int count) {
    return std::clamp(static_cast<int>(std::floor(selectorValue * static_cast<float>(count))), 0, count - 1);
}

// The buoy sits two levels below the line: its parent is the body that physics and reeling move,
// while the buoy itself only bobs within that body.
SceneObject& FishingWindow::Line() const {
    return *buoy->Parent()->Parent();
}

// The object that carries the animator, found below the one tagged as player. It is valid only
// after OnCreate has run.
SceneObject& FishingWindow::Hero() const {
    return playerAnimator->Self();
}

void FishingWindow::OnCreate() {
    for (const ItemQty& fish : fishes) {
        // The fish choices are copies of one template, made in the order of the list so that their
        // places match the index from ChosenFish. The template itself is hidden afterwards.
        const Ref<SceneObject> choice = Spawn(fishChoice, fishChoice->Parent());
        choice->At("Icon").GetComponent<Image>()->SetSprite(fish.item->icon);
    }
    fishChoice->SetActive(false);
    const Ref<SceneObject> player = World::FindWithTag("Player");
    playerAnimator = player->GetComponentInChildren<Animator>();
    expressionController = playerAnimator->GetComponent<ExpressionController>();
    if (const Ref<AnimationHelper> helper = playerAnimator->GetComponent<AnimationHelper>())
        helper->listFunction["cast"].Subscribe(this, [this] { Cast(); });
    // Kept once, before anything moves them, because reeling and the final throw shift both and
    // OnEnable has to put them back.
    buoyStartPos = buoy->Parent()->LocalPosition();
    waterMaskStartPos = waterMask->LocalPosition();
}

void FishingWindow::OnEnable() {
    // The price must be at hand to begin but is not taken here; Caught takes it together with
    // handing out the fish.
    if (Inventory::GetItemQty(*cost.item) < cost.qty) {
        Self().SetActive(false);
        PopUp::Message(LanguageController::Format("Not enough {0}",
                                                  LanguageController::Translate(cost.item->itemData->itemName)));
        return;
    }
    SceneObject& buoyBody = *buoy->Parent();
    buoyBody.SetLocalPosition(buoyStartPos);
    waterMask->SetLocalPosition(waterMaskStartPos);
    // The last round may have ended with the buoy flying, so its speed is cleared. The body must
    // not be kinematic, or the impulse in Caught would not move it.
    if (const Ref<Rigidbody> body = buoyBody.GetComponent<Rigidbody>()) {
        body->SetKinematic(false);
        body->SetVelocity(Vec3(0));
    }
    fishSelectorSlider->Self().SetActive(true);
    barSlider->SetValue(0);
    // One is the full distance and zero is caught.
    fishDistance->SetValue(1);
    fishReady = false;
    selected = false;
    caught = false;
    pullButton->SetActive(false);
    fishBiteSign->SetActive(false);
    fishingGameplay->SetActive(false);
    fishWait.Stop();
    selectorTween.Kill();
    // Half a second for each sweep from 0 to 1, then back again, until SelectFish pauses it.
    selectorTween = Tweens::Slide(*fishSelectorSlider, 1, 1 / sweepSpeed)
                        .From(0.f)
                        .SetEase(Ease::linear)
                        .SetLoops(Tween::endless, Loop::yoyo);
    bobTween.Kill();
    bobTween = Tweens::Move(*buoy, Axis::y, bobHeight, bobTime, Space::local)
                   .From(0.f)
                   .SetEase(Ease::inOutSine)
                   .SetLoops(Tween::endless, Loop::yoyo);
    LodgeController::instance->controlsTransition->OutTransition(false);
}

void FishingWindow::OnDisable() {
    // The lodge and the hero may be gone already when the window is closed along with the scene,
    // hence the tests.
    if (LodgeController::instance) LodgeController::instance->controlsTransition->StartTransition();
    if (playerAnimator) playerAnimator->SetTrigger("idle");
    if (fishingRodObj) fishingRodObj->Self().Destroy();
    Line().SetActive(false);
    vfxBite->SetActive(false);
    SetBobSpeed(1);
    selectorTween.Kill();
}

void FishingWindow::OnUpdate() {
    // The line runs from the rod's tip to the top of the bobbing buoy.
    if (!fishingRodObj || !Line().IsActive()) return;
    const Ref<LineRenderer> string = Line().GetComponentInChildren<LineRenderer>();
    if (!string) return;
    const Ref<SceneObject> tip = fishingRodObj->Self().Find("Tip");
    // A rod without a tip object ties the line to its own position instead.
    const Vec3 from = tip ? tip->Position() : fishingRodObj->Self().Position();
    string->SetPoints({from, buoy->Position() + Vec3(0, buoyTop, 0)});
}

// The factor scales the tween's time: 1 is the calm bob, biteBob marks a bite and 0 holds the buoy
// still for the throw.
void FishingWindow::SetBobSpeed(float factor) {
    bobTween.SetTimeScale(factor);
}

void FishingWindow::SelectFish() {
    // A second press would cast a second rod with a second bite to wait for.
    if (std::exchange(selected, true)) return;
    // Paused and not ended, so that the slider keeps the value of this moment until the delayed
    // code below reads it.
    selectorTween.Pause();
    // She faces the water, which lies to her left.
    if (const Ref<SceneObject> player = World::FindWithTag("Player")) player->SetLocalAngles({0, 180, 0});
    fishingRodObj = PlayerController::SpawnWeapon(fishingRodPref, Hero());
    fishingRodObj->Self().SetName(fishingRodPref->Self().Name());
    // The state is saved before the rebind and restored after it, in that order. The rod has to be
    // in place by then, and the trigger follows last, so that it acts on the rebound animator.
    if (const Ref<AnimatorStateRestore> restore = Hero().GetComponent<AnimatorStateRestore>()) {
        restore->Save();
        playerAnimator->Rebind();
        restore->Restore();
    }
    playerAnimator->SetTrigger("fishing");
    Delay(castTime, [this] {
        // The choice is read only after the cast, yet it equals the value at the press because the
        // selector has stood still since.
        fishSelected = ChosenFish(fishSelectorSlider->Value(), static_cast<int>(fishes.size()));
        Log::Info("selected fish: {}", fishSelected);
        fishSelectorSlider->Self().SetActive(false);
        fishWait = StartRoutine(FishWait());
    });
}

void FishingWindow::Cast() {
    // The subscription from OnCreate outlasts a closed window, so a cast of the animation must not
    // bring up the line then.
    if (!IsActiveAndEnabled()) return;
    Line().SetActive(true);
    ExtendedBehaviour::SetX(Line(), Hero().Position().x);
}

// Repeats bites until it is stopped. The pull button shows from the start, before the first bite,
// so pulling too early is possible and ends the round.
Routine FishingWindow::FishWait() {
    pullButton->SetActive(true);
    Random& random = GlobalRandom::Generator();
    co_await Wait::Seconds(random.Range(fishWaitDelay.x, fishWaitDelay.y));
    while (true) {
        // fishReady is true for exactly the length of the bite, and the sign, the effect and the
        // faster bob go on and off with it.
        fishReady = true;
        fishBiteSign->SetActive(true);
        SetBobSpeed(biteBob);
        vfxBite->SetActive(true);
        co_await Wait::Seconds(fishBiteDuration);
        vfxBite->SetActive(false);
        SetBobSpeed(1);
        fishReady = false;
        fishBiteSign->SetActive(false);
        co_await Wait::Seconds(random.Range(fishWaitDelay.x, fishWaitDelay.y));
    }
}

void FishingWindow::Pull() {
    if (!fishReady) {
        // Too early or too late: the fish is gone, and nothing is paid.
        Self().SetActive(false);
        fishBiteSign->SetActive(false);
        return;
    }
    playerAnimator->SetTrigger("fishBite");
    // The waiting must stop before the reeling starts; otherwise its loop would go on showing
    // bites and changing fishReady during the game.
    fishWait.Stop();
    fishReady = false;
    vfxBite->SetActive(false);
    SetBobSpeed(1);
    fishingGameplay->SetActive(true);
    // The routine belongs to the game's panel and not to this window, so the panel is made active
    // first.
    fishingGameplay->GetComponent<RectTransform>()->StartRoutine(FishingGameplay());
    fishBiteSign->SetActive(false);
    pullButton->SetActive(false);
}

// Each tap lifts the bar by a fixed step, against the steady fall in FishingGameplay.
void FishingWindow::Tap() {
    barSlider->SetValue(barSlider->Value() + tapPower);
}

float FishingWindow::FishHeight() const {
    return fishImage->GetAnchors().min.y;
}

// Both anchors get the same height, so the image moves without being stretched, and FishHeight can
// read either.
void FishingWindow::SetFishHeight(float height) {
    Anchors anchors = fishImage->GetAnchors();
    anchors.min.y = anchors.max.y = height;
    fishImage->SetAnchors(anchors);
}

// Goes on until the distance reaches zero, with no losing end: missing the fish only lets it swim
// away again. It works in physics steps, so its pace does not depend on the frame rate.
Routine FishingWindow::FishingGameplay() {
    SceneObject& buoyBody = *buoy->Parent();
    const float startX = buoyBody.Position().x;
    Random& random = GlobalRandom::Generator();
    // Drawn once for the round, between one and one and a half times fishSpeed.
    const float speed = random.Range(fishSpeed, 1.5f * fishSpeed);
    fishTarget = random.Value();
    while (true) {
        co_await Wait::PhysicsStep();
        const float dt = Time::physicsStep;
        if (expressionController) expressionController->ChangeExpression("attack");
        barSlider->SetValue(barSlider->Value() - fallSpeed * dt);
        const float height = FishHeight();
        const bool onFish = std::abs(height - barSlider->Value()) < catchReach;
        // Distance shrinks while the bar is within catchReach of the fish and grows at the same
        // rate otherwise, so a second off the fish undoes a second on it, short of the slider's
        // ends.
        fishDistance->SetValue(fishDistance->Value() + (onFish ? -reelRate : reelRate) * dt);
        if (fishDistance->Value() <= 0) {
            Caught();
            co_return;
        }
        const float reeledTo = Hero().Position().x - reelIn;
        // Places the buoy between its start and a point beside the hero in proportion to the
        // distance: from -6 to -2, a distance of 0.5 gives -4. The mask follows it.
        ExtendedBehaviour::SetX(buoyBody, reeledTo + (startX - reeledTo) * std::clamp(fishDistance->Value(), 0.f, 1.f));
        ExtendedBehaviour::SetX(*waterMask, buoyBody.Position().x);
        const float next = MoveTowards(height, fishTarget, speed * dt);
        SetFishHeight(next);
        // The exact comparison works because MoveTowards lands on the target itself once it is
        // within one step. Then the fish picks a new height.
        if (next == fishTarget) fishTarget = random.Value();
    }
}

void FishingWindow::Caught() {
    // A second call would take the price and give the fish twice; OnEnable clears the flag for the
    // next round.
    if (std::exchange(caught, true)) return;
    playerAnimator->SetTrigger("fishBite");
    fishingGameplay->SetActive(false);
    Delay(throwDelay, [this] {
        if (expressionController) expressionController->ChangeExpression("attack lama");
        SetBobSpeed(0);
        if (const Ref<Rigidbody> body = buoy->Parent()->GetComponent<Rigidbody>())
            body->AddForce(buoyThrow, ForceMode::impulse);
    });
    // Both delays count from the catch, not one after the other. The price and the fish change
    // hands in this one step, so a round that ends earlier costs nothing.
    Delay(catchDelay, [this] {
        Inventory::AddItem(cost.item->Id(), -cost.qty);
        PopUp::ShowGetItems({fishes.at(fishSelected)});
        Self().SetActive(false);
    });
}
