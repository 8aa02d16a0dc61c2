/*
 * Moves a character with one routine, `Walk`, which takes a `Step` each pass towards either
 * `goPoint` or the current way point. `OnEnable` starts it on the way points, and `GoToPoint`
 * redirects it or starts it if it is not running. On reaching a way point it raises `onReach`,
 * waits and moves on to the next, round and round.
 */
#include "hub/lodge/NpcWalk.h"

#include "app/widgets/world/SyncSpritePerspective.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "progression/characters/CharacterInfo.h"
#include "progression/characters/CharacterSelect.h"
#include "data/utility/GlobalRandom.h"

namespace {

bool Same(Vec3 a, Vec3 b) {
    const Vec3 gap = a - b;
    // Compares the squared distance, so points within 0.00001 units count as the same.
    return glm::dot(gap, gap) < 1e-10f;
}

}  // namespace

void NpcWalk::WalkPoint::Describe(Type<WalkPoint>& type) {
    type.Field("trans", &WalkPoint::trans);
    type.Field("pos", &WalkPoint::pos);
    type.Field("waitTime", &WalkPoint::waitTime);
    type.Field("onReach", &WalkPoint::onReach);
}

void NpcWalk::Describe(Type<NpcWalk>& type) {
    type.Field("wayPoints", &NpcWalk::wayPoints);
    type.Field("speed", &NpcWalk::speed);
    type.Field("randomStartPoint", &NpcWalk::randomStartPoint);
    type.Field("playOnAwake", &NpcWalk::playOnAwake);
    type.Action("GoToPoint", &NpcWalk::GoToPoint);
}
REGISTER_TYPE(NpcWalk);

void NpcWalk::OnCreate() {
    animator = Self().GetComponentInChildren<Animator>(Inactive::include);
    if (!animator) return;
    animator->Self().GetOrAddComponent<SyncSpritePerspective>();
    // The hero whom the player walks as is not also strolling about.
    if (animator->Self().Name() == CharacterSelect::SelectedCharacter()->Name()) Self().SetActive(false);
}

void NpcWalk::OnEnable() {
    if (!playOnAwake || wayPoints.empty()) return;
    // Places are read from `trans` at each enabling; moving that object afterwards changes nothing
    // until the next one.
    for (WalkPoint& point : wayPoints) {
        if (point.trans) point.pos = point.trans->Position();
    }
    if (randomStartPoint) {
        currentIndex = GlobalRandom::Generator().Range(0, static_cast<int>(wayPoints.size()));
        Self().SetPosition(wayPoints[currentIndex].pos);
    }
    corMoving = StartRoutine(Walk());
}

void NpcWalk::GoToPoint(Vec3 pos) {
    // A running routine picks this up on its next pass, after any wait at a way point has ended.
    goPoint = pos;
    if (!corMoving.IsRunning()) corMoving = StartRoutine(Walk());
}

bool NpcWalk::Step(Vec3 target) {
    const Vec3 from = Self().Position();
    if (Same(from, target)) {
        if (animator) animator->SetFloat("speed", 0);
        return true;
    }
    // Covers `speed` units a second, 0.04 in a frame of 0.02 seconds at speed 2, and stops on the
    // target without passing it, so `Same` comes true in the end.
    const Vec3 to = MoveTowards(from, target, speed * Time::Delta());
    Self().SetPosition(to);
    // A move with no change in x keeps the facing it had.
    if (to.x < from.x) Self().SetLocalAngles({0, 180, 0});
    if (to.x > from.x) Self().SetLocalAngles({0, 0, 0});
    // The animator gets a fixed value, whatever `speed` is set to.
    if (animator) animator->SetFloat("speed", walkingSpeed);
    return false;
}

Routine NpcWalk::Walk() {
    while (true) {
        // A set `goPoint` takes precedence over the way points, and nothing in this routine clears
        // it.
        if (goPoint != noPoint) {
            Step(goPoint);
        } else if (!wayPoints.empty() && Step(wayPoints[currentIndex].pos)) {
            const WalkPoint& point = wayPoints[currentIndex];
            point.onReach.Raise();
            if (point.waitTime > 0) co_await Wait::Seconds(point.waitTime);
            // Wraps to the start: with three points, index 2 is followed by 0.
            currentIndex = (currentIndex + 1) % static_cast<int>(wayPoints.size());
        }
        // Gives control back on every pass; without it the loop would never let the frame go on.
        co_await Wait::Seconds(0);
    }
}
