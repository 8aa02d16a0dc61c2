/*
 * Plays the short show before an ultimate, timed in real seconds because the stage stands still
 * meanwhile. Prepare fills in colour, title, face and portrait beforehand. Play or OnEnable then
 * starts Present, which runs the entrance, the slow drift and the exit, and ends in Finish. The
 * `playing` flag ties these together: it keeps a second Present from starting and lets Finish
 * raise `onDone` once per showing, also when the object is disabled halfway.
 */
#include "combat/ultimate/UltimateCutIn.h"

#include "data/hub/GlobalReferences.h"
#include "platform/animation/Animator.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "progression/characters/CharacterInfo.h"

REGISTER_TYPE(UltimateCutIn);

namespace {

constexpr float fadeIn = 0.08f;
constexpr float bandOpen = 0.14f;
constexpr float slideIn = 0.22f;
constexpr float leaveTime = 0.16f;
// The three portrait distances are offsets from its resting x: with a rest of 200 it starts at
// -700, drifts to 260 and leaves towards 900.
constexpr float portraitFrom = -900;
constexpr float portraitDrift = 60;
constexpr float portraitLeave = 700;
constexpr float titlePop = 1.5f;
constexpr float raysTurn = 40;
/// Below a canvas a living portrait has the size of its art at this scale.
constexpr float livePortraitScale = 18;

}  // namespace

void UltimateCutIn::Describe(Type<UltimateCutIn>& type) {
    type.Field("duration", &UltimateCutIn::duration);
    type.Field("group", &UltimateCutIn::group);
    type.Field("band", &UltimateCutIn::band);
    type.Field("bandImage", &UltimateCutIn::bandImage);
    type.Field("portraitFrame", &UltimateCutIn::portraitFrame);
    type.Field("portrait", &UltimateCutIn::portrait);
    type.Field("titleFrame", &UltimateCutIn::titleFrame);
    type.Field("title", &UltimateCutIn::title);
    type.Field("rays", &UltimateCutIn::rays);
    type.Field("expressions", &UltimateCutIn::expressions);
    type.Field("onDone", &UltimateCutIn::onDone);
}

void UltimateCutIn::Prepare(const CharacterInfo& character, const std::string& text) {
    if (bandImage) bandImage->SetColor(character.color);
    if (title) title->SetText(text);
    expression = expressions.ValueOr(character.Name());
    if (!portrait) return;
    character.GetPortraitTemplate(this, [this](const Ref<Object>& result) {
        // The portrait is checked again because this callback may run after the image is gone.
        if (!portrait) return;
        if (const Ref<Sprite> sprite = result.As<Sprite>()) return portrait->SetSprite(sprite);
        // A living portrait is spawned as a child of the image, so the image itself gets a
        // see-through sprite and stays active to carry it.
        portrait->SetSprite(GlobalReferences::Instance().transparantSprite);
        livePortrait = Spawn(result.As<SceneObject>(), portrait->Self());
        livePortrait->SetLocalPosition({0, -portrait->Self().GetComponent<RectTransform>()->Height() / 2, 0});
        livePortrait->SetLocalScale(Vec3(livePortraitScale));
        livePortrait->GetOrAddComponent<SortingGroup>();
    });
}

void UltimateCutIn::Play() {
    Self().SetActive(true);
    // Activating the object can already have started Present through OnEnable; this covers an
    // object that was active before the call.
    if (!playing) StartRoutine(Present());
}

void UltimateCutIn::OnEnable() {
    if (!playing) StartRoutine(Present());
}

Routine UltimateCutIn::Present() {
    playing = true;
    const Vec2 rest = portraitFrame ? portraitFrame->AnchoredPosition() : Vec2(0);
    if (group) {
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, fadeIn).SetRealTime();
    }
    if (band) {
        band->Self().SetLocalScale({1, 0, 1});
        Tweens::Scale(band->Self(), Vec3(1), bandOpen).SetEase(Ease::outBack).SetRealTime();
    }
    if (portraitFrame) {
        portraitFrame->SetAnchoredPosition({rest.x + portraitFrom, rest.y});
        Tweens::MoveAnchored(*portraitFrame, rest, slideIn).SetEase(Ease::outCubic).SetRealTime();
    }
    if (titleFrame) {
        titleFrame->Self().SetLocalScale(Vec3(titlePop));
        Tweens::Scale(titleFrame->Self(), Vec3(1), slideIn).SetDelay(bandOpen).SetEase(Ease::outBack).SetRealTime();
    }
    if (livePortrait && !expression.empty()) {
        if (const Ref<Animator> face = livePortrait->GetComponentInChildren<Animator>()) face->SetTrigger(expression);
    }
    if (rays) Tweens::Spin(rays->Self(), {0, 0, raysTurn}, duration).SetEase(Ease::linear).SetRealTime();

    // The three waits add up to `duration`: with 1.05 they are 0.22, 0.67 and 0.16 seconds. A
    // `duration` below 0.38 would make the middle one negative.
    co_await Wait::RealSeconds(slideIn);
    if (portraitFrame) {
        Tweens::MoveAnchored(*portraitFrame, {rest.x + portraitDrift, rest.y}, duration - slideIn - leaveTime)
            .SetEase(Ease::linear)
            .SetRealTime();
    }
    co_await Wait::RealSeconds(duration - slideIn - leaveTime);
    if (group) Tweens::Fade(*group, 0, leaveTime).SetRealTime();
    if (portraitFrame) {
        Tweens::MoveAnchored(*portraitFrame, {rest.x + portraitLeave, rest.y}, leaveTime)
            .SetEase(Ease::inCubic)
            .SetRealTime();
    }
    if (band) Tweens::Scale(band->Self(), {1, 0, 1}, leaveTime).SetEase(Ease::inCubic).SetRealTime();
    co_await Wait::RealSeconds(leaveTime);
    if (portraitFrame) {
        // A tween still running on the frame would overwrite the resting place, from which the
        // next showing takes its `rest`.
        Tween::KillAll(&portraitFrame->Self());
        portraitFrame->SetAnchoredPosition(rest);
    }
    Finish();
}

void UltimateCutIn::OnDisable() {
    // Hidden from outside, it must still let the stage move again.
    if (playing) Finish();
}

void UltimateCutIn::Finish() {
    if (!playing) return;
    // Cleared before the object is deactivated, because that leads to OnDisable, which would
    // otherwise enter Finish again and raise `onDone` twice.
    playing = false;
    Self().SetActive(false);
    onDone.Raise();
}
