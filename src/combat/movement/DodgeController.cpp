/*
 * Runs the dash as a routine. Dash checks whether one may start; Dashing then disables the player,
 * pauses the movement, drives the body at a fixed velocity and gives everything back at the end.
 * ShowCoolDown runs beside it, and both it and the check in Dash measure from `lastDash`. What
 * Dashing takes it must also return, since movement pauses are counted.
 */
#include "combat/movement/DodgeController.h"

#include <algorithm>

#include "app/audio/AudioPlayer.h"
#include "combat/movement/Movement.h"
#include "combat/player/PlayerController.h"
#include "combat/skills/ConditionedStats.h"
#include "combat/stats/StatusContainer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"

REGISTER_TYPE(DodgeController);

namespace {

/// The most that `dodgeCD` takes off the cooldown.
constexpr float maxCoolDownCut = 0.7f;

}  // namespace

void DodgeController::Describe(Type<DodgeController>& type) {
    type.Field("speed", &DodgeController::speed);
    type.Field("duration", &DodgeController::duration);
    type.Field("coolDown", &DodgeController::coolDown);
    type.Field("dodgeButton", &DodgeController::dodgeButton);
    type.Field("sfx", &DodgeController::sfx);
    type.Field("dashVfx", &DodgeController::dashVfx);
    type.Action("Dash", &DodgeController::Dash);
}

void DodgeController::OnStart() {
    player = GetComponent<PlayerController>();
    if (!dodgeButton) return;
    if (const Ref<Button> button = dodgeButton->GetComponent<Button>())
        button->onClick.Subscribe(this, [this] { Dash(); });
    // Without this child `CDimage` may stay unset, and a dash then skips the cooldown display.
    if (const Ref<SceneObject> cd = dodgeButton->Find("CD")) CDimage = cd->GetComponent<Image>();
}

float DodgeController::GetCoolDown() const {
    const float cut =
        player && player->statusContainer ? player->statusContainer->data.GetTotalValue(StatusType::dodgeCD) : 0;
    // The cut is a share of the cooldown, with a cap: from 5 seconds, 0.2 leaves 4, while 0.9
    // counts as 0.7 and leaves 1.5.
    return coolDown - coolDown * std::min(cut, maxCoolDownCut);
}

void DodgeController::Dash() {
    // A running dash has disabled the player, so this also refuses a second one when the cooldown
    // is shorter than the dash.
    if (!IsEnabled() || !player || !player->IsEnabled()) return;
    const Ref<Movement> movement = player->movement;
    if (!movement || !movement->IsEnabled() || movement->Paused()) return;
    // The initial -100 lets the first dash start at game time 0, as 100 seconds seem to have
    // passed.
    if (Time::Now() - lastDash < GetCoolDown()) return;
    StartRoutine(Dashing());
}

Routine DodgeController::Dashing() {
    const Ref<PlayerController> hero = player;
    const Ref<Movement> movement = hero->movement;
    if (const Ref<AudioSource> source = GetComponent<AudioSource>(); source && sfx) source->PlayOneShot(sfx);
    hero->Speak(CharacterSelect::SelectedCharacter()->dodgeVoice);

    if (dashVfx) Spawn(dashVfx, Self().Position());
    dashing = true;
    hero->SetEnabled(false);
    // Pausing brakes the body through one last Move, so the burst has to be written after it. From
    // then on Move returns early and cannot overwrite the burst.
    movement->SetPaused(true);
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    // With `false` a hero who has not moved yet dashes the way she faces. The vector is fixed
    // here, so the dash cannot be steered.
    const Vec3 burst = movement->GetDir(false) * speed;
    if (body) body->SetVelocity(burst);
    hero->SetControlable(false);
    if (hero->animator) hero->animator->SetBool("dash", true);
    previousLayer = Self().GetLayer();
    Self().SetLayer(Layer::Named("Dash"));
    // The cooldown counts from the start of the dash: with 5 seconds and a dash of 0.25, the next
    // is possible 4.75 seconds after this one ends. It is set before ShowCoolDown starts, which
    // measures from it.
    lastDash = Time::Now();
    if (CDimage) StartRoutine(ShowCoolDown());

    // The ground's friction would eat the burst; held every step, the dash covers the same ground every time.
    for (const float end = Time::Now() + duration; Time::Now() < end;) {
        co_await Wait::PhysicsStep();
        if (body) body->SetVelocity(burst);
    }
    dashing = false;
    // A hero who died during the dash stays disabled; the pause, layer and control are given back
    // all the same.
    if (hero->IsAlive()) hero->SetEnabled(true);
    movement->SetPaused(false);
    // The last step left the burst on the body, which would slide on without this.
    if (body) body->SetVelocity(Vec3(0));
    if (hero->animator) hero->animator->SetBool("dash", false);
    Self().SetLayer(previousLayer);
    if (hero->statusContainer) hero->statusContainer->data.TriggerBuff(SkillTriggerType::afterDodge, nullptr, 0);
    hero->SetControlable(true);
}

Routine DodgeController::ShowCoolDown() {
    while (true) {
        const float passed = Time::Now() - lastDash;
        // Read anew on each frame, so a change of the stat shows during the wait. After 2 of 5
        // seconds the fill is 0.6.
        const float total = GetCoolDown();
        // Written before the test for the end, so the last pass brings the fill down to 0 or below
        // instead of leaving a sliver.
        CDimage->SetFillAmount(1 - passed / total);
        if (passed >= total) co_return;
        co_await Wait::Frame();
    }
}
