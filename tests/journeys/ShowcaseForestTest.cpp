/*
 * Lets a hero run and shoot in a small forest scene, to show that two fingers, physics, animation
 * and effects work at the same time. One component turns a drag into movement and the other turns
 * a held press into repeated shots. The test holds both, counts hits, then lifts the firing finger
 * alone.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/pointer/PointerHandlers.h"
#include "support/Game.h"

namespace {

constexpr float runSpeed = 4;

// Steers by direction only: a drag of 60 to the right is normalized to (1, 0), which puts the knob
// at 36 and the velocity at (4, 0, 0). The screen's y becomes the world's z, and the animator gets
// the same speed so that the legs match the movement.
struct ShowcaseStick final : Component, DragHandler {
    static void Describe(Type<ShowcaseStick>& type) {
        type.Field("knob", &ShowcaseStick::knob);
        type.Field("hero", &ShowcaseStick::hero);
    }

    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override { Steer(Normalized(event.position - event.pressPosition)); }
    void OnDragEnd(const PointerEvent&) override { Steer(Vec2(0)); }

    void Steer(Vec2 direction) {
        knob->SetAnchoredPosition(direction * 36.0f);
        hero->SetVelocity(Vec3(direction.x, 0, direction.y) * runSpeed);
        hero->Self().GetComponentInChildren<Animator>()->SetFloat("speed", glm::length(direction) * runSpeed);
    }

    Ref<RectTransform> knob;
    Ref<Rigidbody> hero;
};
REGISTER_TYPE(ShowcaseStick);

// Fires while the button is held; the routine's handle is kept so that release can stop it.
struct ShowcaseTrigger final : Component, PressHandler {
    static void Describe(Type<ShowcaseTrigger>& type) {
        type.Field("hero", &ShowcaseTrigger::hero);
        type.Field("muzzle", &ShowcaseTrigger::muzzle);
        type.Field("tracer", &ShowcaseTrigger::tracer);
        type.Field("shown", &ShowcaseTrigger::shown);
    }

    void OnStart() override { hero->GetComponentInChildren<Animator>()->SetTrigger("assaultRifle"); }
    void OnPointerDown(const PointerEvent&) override { firing = StartRoutine(Fire()); }
    void OnPointerUp(const PointerEvent&) override { firing.Stop(); }

    Routine Fire() {
        // The wait sits in the loop's step, so the first shot comes at once and a miss, which
        // continues, still waits 0.15 seconds.
        for (;; co_await Wait::Seconds(0.15f)) {
            hero->GetComponentInChildren<Animator>()->SetTrigger("attack");
            const auto hit = Physics::Raycast(muzzle->Position(), hero->Right(), 20, LayerMask::Named({"Enemy"}));
            if (!hit) continue;
            ++hits;
            hit->collider->GetComponent<Animator>()->SetTrigger("damaged");
            tracer->SetPoints({muzzle->Position(), hit->point});
            for (const Ref<SceneObject>& effect : shown) effect->SetActive(true);
            // The effects go off after 0.1 seconds, before the next shot at 0.15, so they flash
            // once per hit.
            Delay(0.1f, [this] {
                for (const Ref<SceneObject>& effect : shown) effect->SetActive(false);
            });
        }
    }

    Ref<SceneObject> hero;
    Ref<SceneObject> muzzle;
    Ref<LineRenderer> tracer;
    std::vector<Ref<SceneObject>> shown;
    RoutineHandle firing;
    int hits = 0;
};
REGISTER_TYPE(ShowcaseTrigger);

}  // namespace

TEST(PlatformJourney, VovevRunsAndFiresAtOnce) {
    Game game({.firstScene = "Forest Showcase", .runStartupHooks = false});
    const Ref<SceneObject> hero = World::Find("Hero");
    const Ref<ShowcaseTrigger> trigger = World::FindComponent<ShowcaseTrigger>();
    World::Find("Far Bear")->GetComponent<Animator>()->SetFloat("speed", 2);
    game.Run(0.3);

    game.Press("Stick", 0);
    game.MoveFinger({60, 0}, 0.1, 0);
    game.Press("Fire", 1);
    game.RunUntil("the sixth hit", [&] { return trigger->hits == 6; }, 2);
    game.Step(2);
    game.ExpectTidyText();
    game.Screenshot("platform/forest");
    EXPECT_NEAR(hero->Position().x, -3.4f, 0.5f);
    EXPECT_TRUE(hero->GetComponentInChildren<Animator>()->IsIn("Run"));

    // Only finger 1 is lifted, so the hits must stay at six while finger 0 keeps the hero running.
    game.Release(1);
    game.Run(2);
    EXPECT_EQ(trigger->hits, 6);
    EXPECT_NEAR(hero->Position().x, 2.1f, 0.2f) << "the stick is still held, and the bear stands in the way";
}
